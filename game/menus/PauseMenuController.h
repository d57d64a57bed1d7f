#pragma once

#include "engine/core/Ref.h"
#include "game/menus/IMenuController.h"

namespace ww {
class Text;
}

/// The pause screen over a level: the level stands still while it is shown, with resume, home and restart,
/// and the player's cash and score.
class PauseMenuController : public IMenuController {
public:
    /// Show `Coins` and `BirdHunted`.
    ww::Ref<ww::Text> TotalCoinsText, TotalScoreText;

    /// Chooses the pause panel of the loading screen.
    void Pause();
    /// Time runs again.
    void Resume();
    /// Leaves the level for the main menu.
    void Home();
    /// Loads the forest of `EnvID` again by its build position.
    void Restart();

    const ww::OperationTable* operations() const override;
    /// Freezes the level and places the level overlay's banners.
    void onEnable() override;
    void onDisable() override;
    /// Refreshes the labels; replaces the base step, so the back key does not act here.
    void onUpdate() override;

private:
    /// The target of the resume's delayed call, which does nothing.
    void Nothing() {}
};
