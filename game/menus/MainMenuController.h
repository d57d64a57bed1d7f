#pragma once

#include "engine/core/Ref.h"
#include "game/menus/IMenuController.h"

namespace ww {
class Carousel;
class SceneObject;
class Text;
}  // namespace ww

/// The first screen of the menu scene: cash and score, the three forests on a carousel, settings, the
/// game-service views, store links and the quit prompt. Choosing a forest records it in the profile; the
/// switch to level selection is wired on the button.
class MainMenuController : public IMenuController {
public:
    ww::Ref<ww::Carousel> Environments;
    ww::Ref<ww::Text> TotalCashText;
    ww::Ref<ww::Text> TotalScoreText;
    /// The quit confirmation prompt.
    ww::Ref<ww::SceneObject> ExitPopUp;
    /// Unlocked forests, counted when the screen opens.
    int currentInt = 0;

    void Environment01();
    void Environment02();
    void Environment03();
    /// Starts level `levelNumber` counted from 1 in the second kind of level scene ("MyGameScene").
    void LoadLevel(int levelNumber);
    void ShowLeaderboard();
    void ShowAhievements();
    void RateUs();
    void More();
    void OpenSiblingProduct1();
    void OpenSiblingProduct2();
    void QuitGameButton();
    void YesButton();
    void NoButton();

    void onEnable() override;

private:
    void ChooseEnvironment(int envId);
};
