/*
 * Opens the level carousel of the forest in DataCentre::EnvID and starts the level picked on it.
 * EnvID must be set before the screen is enabled: onEnable reads it to choose both the carousel
 * and its panel, and LoadLevel reads it again to choose the scene.
 */
#include "game/menus/LevelSelectionController.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"
#include "game/menus/MenuManager.h"

namespace {

void show(const ww::Ref<ww::SceneObject>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

}  // namespace

void LevelSelectionController::onEnable() {
    currentInt = 0;
    const int env = DataCentre::EnvID;
    if (const auto* unlocks = DataCentre::LevelUnlocks(env)) {
        currentInt = int(std::count(unlocks->begin(), unlocks->end(), true));
        ww::Carousel* carousel = (env == 1 ? levelEnv01 : env == 2 ? levelEnv02 : levelEnv03).get();
        if (carousel) {
            // The count of unlocked levels becomes a zero-based index: 4 unlocked levels centre
            // item 3. That is the highest unlocked level only as long as levels unlock in order,
            // without gaps.
            carousel->startCenterIndex = currentInt - 1;
            carousel->start();
        }
    }
    show(Levels01, env == 1);
    show(Levels02, env == 2);
    show(Levels03, env == 3);
    show(backButtonEnabled, !DataCentre::backButtonDisable);
    show(backButtonDisbaled, DataCentre::backButtonDisable);
    ww::Engine::current().device().setSleepTimeout(ww::Device::SleepTimeout::Never);
}

void LevelSelectionController::onDisable() {
    currentInt = 0;
    show(Levels01, false);
    show(Levels02, false);
    show(Levels03, false);
}

void LevelSelectionController::onUpdate() {
    if (TotalCoinsText)
        TotalCoinsText->setText(std::to_string(DataCentre::Coins));
    if (TotalScoreText)
        TotalScoreText->setText(std::to_string(DataCentre::BirdHunted));
}

void LevelSelectionController::LoadLevel(int levelNumber) {
    DataCentre::CurrentLevel = levelNumber;
    const int env = DataCentre::EnvID;
    // An EnvID outside 1 to kForests loads no scene, though the level index is still recorded and
    // saved.
    if (env >= 1 && env <= SceneNames::kForests)
        MenuManager::Instance()->LoadScene(SceneNames::forest(env));
    DataCentre::Save();
    AdManager::RequestInterstitial(1);
}
