/*
 * Turns the held pointer's offset from the rectangle's centre into two virtual axis values.
 * Presses and drags go through follow(); release, cancel and disabling recentre the stick. Both
 * paths end in set(), which keeps the stored value, the axes and the knob in step.
 */
#include "engine/ui/Joystick.h"

#include <glm/geometric.hpp>

#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace ww {

void Joystick::onPointerDown(const PointerEvent& e) {
    m_held = true;
    follow(e.position);
}

void Joystick::onPointerDrag(const PointerEvent& e) {
    follow(e.position);
}

void Joystick::onPointerUp(const PointerEvent&) {
    onPointerCancel();
}

void Joystick::onPointerCancel() {
    m_held = false;
    set({0.0f, 0.0f});
}

void Joystick::onDisable() {
    // An idle stick skips the reset, so disabling it writes no zeros to the axes.
    if (m_held || m_value != glm::vec2(0.0f))
        onPointerCancel();
}

void Joystick::follow(glm::vec2 point) {
    const RectTransform* rt = getComponent<RectTransform>();
    if (!rt)
        return;
    const UiSystem* ui = UiSystem::find(Engine::current());
    // With radius 80 and a UI scale of 1.5, full deflection takes 120 window pixels.
    const float travel = radius * (ui ? ui->scale() : 1.0f);
    glm::vec2 v = (point - rt->rect().center()) / travel;
    // Only vectors longer than 1 are normalized, so a finger exactly on the centre never causes a
    // division by zero length.
    if (glm::length(v) > 1.0f)
        v = glm::normalize(v);
    set({v.x, -v.y});  // screen y runs down, the axis runs up
}

void Joystick::set(glm::vec2 value) {
    m_value = value;
    VirtualInput& input = Engine::current().virtualInput();
    input.setAxis(horizontalAxis, value.x);
    input.setAxis(verticalAxis, value.y);
    if (RectTransform* k = knob.get())
        k->anchoredPosition = glm::vec2(value.x, -value.y) * radius;
}

}  // namespace ww
