#pragma once

#include "engine/core/Ref.h"
#include "game/menus/IMenuController.h"

namespace ww {
class SceneObject;
class Text;
}  // namespace ww

/// The bird selection screen: while shown it shows the bird group of the chosen forest (EnvID 1-3), the
/// back button in its normal or disabled look (DataCentre::backButtonDisable), and the second banner in
/// place of the first and the rectangle (unless noAds). Its per-frame step does nothing, so the back key
/// does nothing here.
class BirdSelectionController : public IMenuController {
public:
    /// The bird groups of forests 1, 2 and 3.
    ww::Ref<ww::SceneObject> AllBirdsEnv01, AllBirdsEnv02, AllBirdsEnv03;
    /// The back button's two looks; exactly one is shown.
    ww::Ref<ww::SceneObject> backButtonEnabled, backButtonDisbaled;
    ww::Ref<ww::Text> TotalCoinsText;
    ww::Ref<ww::Text> TotalScoreText;

    /// Logs an error naming each part above that the scene left unset; the screen's builder calls it.
    void checkParts() const;
    /// Groups, back button, banners, texts, and the screen kept awake.
    void onEnable() override;
    /// Hides all three bird groups.
    void onDisable() override;
    void onUpdate() override {}

private:
    void showGroups(int envId);
};
