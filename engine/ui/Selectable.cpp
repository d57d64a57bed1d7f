/*
 * Keeps one pressed flag and derives the tint, the scale and the press callbacks from it. Release,
 * cancel, disabling and turning interactable off all end a press through that flag, so a press
 * already ended is not reported again.
 */
#include "engine/ui/Selectable.h"

namespace ww {

void Selectable::setInteractable(bool interactable) {
    m_interactable = interactable;
    if (!interactable && m_pressed)
        onPointerCancel();
}

glm::vec4 Selectable::currentTint() const {
    if (!m_interactable)
        return disabledTint;
    return m_pressed ? pressedTint : normalTint;
}

float Selectable::currentScale() const {
    return m_pressed && m_interactable ? pressedScale : 1.0f;
}

bool Selectable::acceptsPointer() const {
    return m_interactable && isActiveAndEnabled();
}

void Selectable::onPointerDown(const PointerEvent&) {
    m_pressed = true;
    pressBegan();
}

void Selectable::onPointerUp(const PointerEvent& e) {
    if (!m_pressed)
        return;
    // Cleared before the callback, so a pressEnded() override that disables the widget finds no
    // press left to cancel.
    m_pressed = false;
    pressEnded(e.inside);
}

void Selectable::onPointerCancel() {
    if (!m_pressed)
        return;
    m_pressed = false;
    pressEnded(false);
}

void Selectable::onDisable() {
    onPointerCancel();
}

}  // namespace ww
