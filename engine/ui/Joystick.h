#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace ww {

class RectTransform;

/// The on-screen movement stick: a finger dragged from the stick's centre sets two virtual axes (right and
/// up positive, within the unit circle); letting go recentres it. The knob child follows the finger.
class Joystick : public Component, public PointerHandler {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    /// Finger travel for full deflection, in reference pixels. [Limit: > 0]
    float radius = 80.0f;
    /// The knob moved with the finger; its anchored position is set by the joystick.
    Ref<RectTransform> knob;

    /// Deflection now: x right, y up, length at most 1.
    glm::vec2 value() const { return m_value; }
    bool held() const { return m_held; }

    bool handlesDrag() const override { return true; }
    bool acceptsPointer() const override { return isActiveAndEnabled(); }
    void onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerCancel() override;
    void onDisable() override;

private:
    void follow(glm::vec2 point);
    void set(glm::vec2 value);

    glm::vec2 m_value{0.0f};
    bool m_held = false;
};

}  // namespace ww
