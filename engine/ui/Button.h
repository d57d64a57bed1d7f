#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace ww {

/// A pressable widget: a press released over it calls its listeners in the order they were added.
/// Its look tints the Image on its object (normal, pressed, disabled) and shrinks it a little while held.
/// Put an Image on the same object so it has an area to be pressed in.
class Button : public Component, public PointerHandler {
public:
    /// Adds `listener` to be called on each click. Listeners may destroy or deactivate the button.
    void addListener(std::function<void()> listener);
    /// Removes every listener.
    void removeAllListeners();

    /// A button that is not interactable shows the disabled look and ignores presses and `click()`.
    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);

    /// Clicks the button from code: calls the listeners when it is interactable and active; returns
    /// whether it did.
    bool click();
    /// Whether a pointer is held on the button now.
    bool pressed() const { return m_pressed; }

    /// Tints multiplied into the Image's colour in each state, and the scale while pressed.
    glm::vec4 normalTint{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 pressedTint{0.8f, 0.8f, 0.8f, 1.0f};
    glm::vec4 disabledTint{0.55f, 0.55f, 0.55f, 0.75f};
    float pressedScale = 0.94f;

    /// The tint and scale of the current state, for drawing.
    glm::vec4 currentTint() const;
    float currentScale() const;

    /// Called on every click of any button (the UI click sound); empty by default.
    static void setClickFeedback(std::function<void()> feedback);

    bool acceptsPointer() const override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerCancel() override;
    void onDisable() override;

private:
    std::vector<std::function<void()>> m_listeners;
    bool m_interactable = true;
    bool m_pressed = false;
};

}  // namespace ww
