#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace ww {

/// Base of the pressable widgets (Button, TouchButton): whether it is interactable, whether a pointer holds
/// it, and its looks. The look tints every Image and Text on its object (normal, pressed, disabled) and
/// shrinks the object and its children a little while held. Put an Image on the same object so it has an
/// area to be pressed in.
class Selectable : public Component, public PointerHandler {
public:
    /// A widget that is not interactable shows the disabled look, ignores presses and blocks them from the
    /// widgets under it.
    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);
    /// Whether a pointer is held on the widget now.
    bool pressed() const { return m_pressed; }

    /// Tints multiplied into the colours in each state, and the scale while pressed.
    glm::vec4 normalTint{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 pressedTint{0.8f, 0.8f, 0.8f, 1.0f};
    glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 1.0f};
    float pressedScale = 0.94f;

    /// The tint and scale of the current state, for drawing.
    glm::vec4 currentTint() const;
    float currentScale() const;

    bool acceptsPointer() const override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerCancel() override;
    void onDisable() override;

protected:
    /// Called when a press starts and when it ends (`clicked`: released over the widget).
    virtual void pressBegan() {}
    virtual void pressEnded(bool clicked) { (void)clicked; }

private:
    bool m_interactable = true;
    bool m_pressed = false;
};

}  // namespace ww
