/*
 * Copies the shared DataCentre values onto the screen each time it is enabled; nothing here
 * refreshes them until the next enable. Enabling and disabling both go through showGroups, so the
 * choice of bird group is made in one place.
 */
#include "game/economy/BirdSelectionController.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/ads/AdManager.h"
#include "game/core/DataCentre.h"
#include "game/widgets/ScreenParts.h"

using screenparts::show;

void BirdSelectionController::showGroups(int envId) {
    // Every group is set on each call, so the group of a forest chosen earlier is hidden as well.
    show(AllBirdsEnv01, envId == 1);
    show(AllBirdsEnv02, envId == 2);
    show(AllBirdsEnv03, envId == 3);
}

void BirdSelectionController::onEnable() {
    showGroups(DataCentre::EnvID);
    show(backButtonEnabled, !DataCentre::backButtonDisable);
    show(backButtonDisbaled, DataCentre::backButtonDisable);
    AdManager::ScreenShown(AdScreen::Menu);
    screenparts::setNumber(TotalCoinsText, DataCentre::Coins);
    screenparts::setNumber(TotalScoreText, DataCentre::BirdHunted);
    ww::Engine::current().device().setSleepTimeout(ww::Device::SleepTimeout::Never);
}

void BirdSelectionController::onDisable() {
    // Forest numbers start at 1, so 0 matches no group.
    showGroups(0);
}

void BirdSelectionController::checkParts() const {
    screenparts::PartCheck (*this)("AllBirdsEnv01", AllBirdsEnv01)("AllBirdsEnv02", AllBirdsEnv02)(
        "AllBirdsEnv03", AllBirdsEnv03)("backButtonEnabled", backButtonEnabled)(
        "backButtonDisbaled", backButtonDisbaled)("TotalCoinsText", TotalCoinsText)("TotalScoreText",
                                                                                    TotalScoreText);
}
