#include "engine/ui/Button.h"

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

bool Button::click() {
    if (!interactable() || !isActiveAndEnabled())
        return false;
    if (clickFeedback())
        clickFeedback()();
    // A listener may add listeners, or destroy this button: call a copy.
    const auto listeners = m_listeners;
    for (const auto& listener : listeners)
        listener();
    return true;
}

void Button::setClickFeedback(std::function<void()> feedback) {
    clickFeedback() = std::move(feedback);
}

void Button::pressEnded(bool clicked) {
    if (clicked)
        click();
}

}  // namespace ww
