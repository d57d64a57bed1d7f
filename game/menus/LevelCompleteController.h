#pragma once

#include "engine/core/Ref.h"
#include "game/menus/IMenuController.h"

namespace ww {
class SceneObject;
class Text;
}  // namespace ww

/// The screen after a completed forest level. Each time it is shown it pays the level's cash and bonus,
/// unlocks the forest's next level (or, after its last level, the next forest, with the forest's
/// achievement and message), saves the profile, posts the hunt total and places the level overlay's ads.
/// It offers next, home and restart.
class LevelCompleteController : public IMenuController {
public:
    /// The three payout figures and the texts that show them.
    ww::Ref<ww::Text> levelcashText, levelbonusText, totalCashText;
    int levelCash = 0, levelBonus = 0, totalCash = 0;
    /// Show `Coins` and `BirdHunted`.
    ww::Ref<ww::Text> TotalCoinsText, TotalScoreText;
    /// The forest-completed message, shown only after a forest's last level; its text is the first under it.
    ww::Ref<ww::SceneObject> LastLEvelText;
    /// Where next leads: level selection after levels 1-9, the main menu after the tenth.
    ww::Ref<IMenuController> levelSelection;
    ww::Ref<IMenuController> menuSelection;

    /// The message of forest `envId` (1-3) after its last level.
    static std::string ForestCompletedMessage(int envId);

    /// Leaves for the main menu.
    void Home();
    /// Loads the forest of `EnvID` again by its build position.
    void Restart();
    /// On to level selection (or, after a forest's last level, the main menu) while the menu scene loads.
    void NextButton();

    /// Pays out, unlocks and saves; places the level overlay's ads.
    void onEnable() override;
    void onDisable() override;
    /// Refreshes the labels; replaces the base step, so the back key does not act here.
    void onUpdate() override;

private:
    void unlockNext(int envId, int level);
};
