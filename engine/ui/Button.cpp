#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"

namespace ww {
namespace {

std::function<void()>& clickFeedback() {
    static std::function<void()> feedback;
    return feedback;
}

}  // namespace

void Button::addListener(std::function<void()> listener) {
    m_listeners.push_back(std::move(listener));
}

void Button::removeAllListeners() {
    m_listeners.clear();
}

void Button::setInteractable(bool interactable) {
    m_interactable = interactable;
    if (!interactable)
        m_pressed = false;
}

bool Button::click() {
    if (!m_interactable || !isActiveAndEnabled())
        return false;
    if (clickFeedback())
        clickFeedback()();
    // A listener may add listeners, or destroy this button: call a copy.
    const auto listeners = m_listeners;
    for (const auto& listener : listeners)
        listener();
    return true;
}

glm::vec4 Button::currentTint() const {
    if (!m_interactable)
        return disabledTint;
    return m_pressed ? pressedTint : normalTint;
}

float Button::currentScale() const {
    return m_pressed && m_interactable ? pressedScale : 1.0f;
}

void Button::setClickFeedback(std::function<void()> feedback) {
    clickFeedback() = std::move(feedback);
}

bool Button::acceptsPointer() const {
    return m_interactable && isActiveAndEnabled();
}

void Button::onPointerDown(const PointerEvent&) {
    m_pressed = true;
}

void Button::onPointerUp(const PointerEvent& e) {
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (wasPressed && e.inside)
        click();
}

void Button::onPointerCancel() {
    m_pressed = false;
}

void Button::onDisable() {
    m_pressed = false;
}

}  // namespace ww
