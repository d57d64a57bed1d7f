#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/GameController.h"

/// Base of every screen under the menu root. A screen is visible exactly while its scene object is active;
/// moving between screens goes through MenuManager, which checks `LegalMenus` and links the new screen back
/// to the one it came from.
class IMenuController : public GameController {
public:
    /// The screens this one may switch forward to; only the concrete class of each entry matters.
    std::vector<ww::Ref<IMenuController>> LegalMenus;
    /// The screen this one was entered from; set by MenuManager, never cleared.
    ww::Ref<IMenuController> previousMenu;

    virtual void setPreviousMenu(IMenuController* prevMenu);
    virtual IMenuController* getPreviousMenu();
    /// Shows the screen (activates its object).
    virtual void Activate();
    /// Hides the screen (deactivates its object).
    virtual void Deactivate();
    virtual void SwitchNextMenu(IMenuController* nextMenu);
    virtual void SwitchPreviousMenu();
    /// Called with false when the screen loses the top position and with true when it gains it.
    virtual void IsFocus(bool focus);

    /// The base step: the back key goes back. Screens with their own per-frame step replace it.
    void onUpdate() override;

    /// Whether `a` and `b` are screens of the same concrete class.
    static bool SameClass(const IMenuController& a, const IMenuController& b);
};
