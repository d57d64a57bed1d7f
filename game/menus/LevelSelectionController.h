#pragma once

#include "engine/core/Ref.h"
#include "game/menus/IMenuController.h"

namespace ww {
class Carousel;
class SceneObject;
class Text;
}  // namespace ww

/// The level choice of the forest recorded in `DataCentre::EnvID`: that forest's level carousel, opened on
/// the highest unlocked level. Starting a level saves the profile and loads the forest behind the loading
/// screen.
class LevelSelectionController : public IMenuController {
public:
    ww::Ref<ww::SceneObject> Levels01, Levels02, Levels03;
    ww::Ref<ww::Carousel> levelEnv01, levelEnv02, levelEnv03;
    /// Unlocked levels of the chosen forest, counted when the screen opens.
    int currentInt = 0;
    ww::Ref<ww::Text> TotalCoinsText;
    ww::Ref<ww::Text> TotalScoreText;
    /// The normal back button and its disabled look; exactly one is shown.
    ww::Ref<ww::SceneObject> backButtonEnabled;
    ww::Ref<ww::SceneObject> backButtonDisbaled;

    /// Starts level index `levelNumber` (zero-based, used as given) of the chosen forest.
    void LoadLevel(int levelNumber);

    void onEnable() override;
    void onDisable() override;
    /// Refreshes the labels; replaces the base step, so the back key does nothing here.
    void onUpdate() override;
};
