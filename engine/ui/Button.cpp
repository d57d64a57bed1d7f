#include "engine/ui/Button.h"

#include "engine/scene/Engine.h"
#include "engine/ui/ClickFeedback.h"

namespace ww {

void Button::addListener(std::function<void()> listener) {
    m_listeners.push_back(std::move(listener));
}

void Button::removeAllListeners() {
    m_listeners.clear();
}

bool Button::click() {
    if (!interactable() || !isActiveAndEnabled())
        return false;
    ClickFeedback::play(Engine::of(*this));
    // A listener may add listeners, or destroy this button: call a copy.
    const auto listeners = m_listeners;
    for (const auto& listener : listeners)
        listener();
    return true;
}

void Button::pressEnded(bool clicked) {
    if (clicked)
        click();
}

}  // namespace ww
