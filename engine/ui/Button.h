#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace ww {

/// A pressable widget: a press released over it calls its listeners in the order they were added.
/// Looks and interactable state come from Selectable.
class Button : public Selectable {
public:
    /// Adds `listener` to be called on each click. Listeners may destroy or deactivate the button.
    void addListener(std::function<void()> listener);
    /// Removes every listener.
    void removeAllListeners();

    /// Clicks the button from code: runs the engine's ClickFeedback, then the listeners, when it is
    /// interactable and active; returns whether it did.
    bool click();

protected:
    void pressEnded(bool clicked) override;

private:
    std::vector<std::function<void()>> m_listeners;
};

}  // namespace ww
