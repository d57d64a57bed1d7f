/*
 * Fills the first menu screen from the saved profile and answers its buttons. onEnable loads the
 * profile before it counts forests or writes labels, so both show loaded values. Choosing a forest
 * loads no scene: it records the choice in DataCentre, where level selection reads it when it
 * opens.
 */
#include "game/menus/MainMenuController.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/core/DataCentre.h"
#include "game/core/GameSettings.h"
#include "game/core/SceneNames.h"
#include "game/menus/MenuManager.h"
#include "game/services/GPGManager.h"

using ww::Engine;

namespace {
void openLink(const char* setting) {
    const std::string url = GameSettings::Text(setting);
    if (!url.empty())
        Engine::current().device().openURL(url);
}
}  // namespace

void MainMenuController::onEnable() {
    currentInt = 0;
    // The pause screen and the rush board freeze time with a scale of 0, so normal speed is set
    // here whichever way the menu was reached.
    Engine::current().time().setTimeScale(1.0f);
    DataCentre::Load();
    currentInt =
        int(std::count(DataCentre::UnlockEnvironment.begin(), DataCentre::UnlockEnvironment.end(), true));
    if (Environments) {
        // With 2 forests unlocked the carousel centres item 1, the second forest. This is the
        // furthest one only if forests unlock in order.
        Environments->startCenterIndex = currentInt - 1;
        Environments->start();
    }
    if (TotalCashText)
        TotalCashText->setText(std::to_string(DataCentre::Coins));
    if (TotalScoreText)
        TotalScoreText->setText(std::to_string(DataCentre::BirdHunted));
    // Without a predecessor, SwitchPreviousMenu returns false for this screen, so going back ends
    // here.
    previousMenu.reset();
    AdManager::ScreenShown(AdScreen::Menu);
    Engine::current().device().setSleepTimeout(ww::Device::SleepTimeout::Never);
}

void MainMenuController::ChooseEnvironment(int envId) {
    DataCentre::EnvID = envId;
    // With the flag cleared, level selection shows its normal back button when it next opens.
    DataCentre::backButtonDisable = false;
    AdManager::RequestInterstitial(0);
}

void MainMenuController::Environment01() {
    ChooseEnvironment(1);
}
void MainMenuController::Environment02() {
    ChooseEnvironment(2);
}
void MainMenuController::Environment03() {
    ChooseEnvironment(3);
}

void MainMenuController::LoadLevel(int levelNumber) {
    // CurrentLevel is zero-based, so level 5 is stored as 4. LevelSelectionController::LoadLevel,
    // by contrast, stores its argument unchanged.
    DataCentre::CurrentLevel = levelNumber - 1;
    MenuManager::Instance()->LoadScene(std::string(SceneNames::MyGameScene));
}

void MainMenuController::ShowLeaderboard() {
    // Without a services instance the button does nothing.
    if (GPGManager* services = GPGManager::Instance())
        services->ShowLeaderboard();
}

void MainMenuController::ShowAhievements() {
    if (GPGManager* services = GPGManager::Instance())
        services->ShowAchievement();
}

void MainMenuController::RateUs() {
    openLink("links.storePage");
}
void MainMenuController::More() {
    openLink("links.developerPage");
}
void MainMenuController::OpenSiblingProduct1() {
    openLink("links.siblingProduct1");
}
void MainMenuController::OpenSiblingProduct2() {
    openLink("links.siblingProduct2");
}

void MainMenuController::QuitGameButton() {
    if (ExitPopUp)
        ExitPopUp->setActive(true);
}

void MainMenuController::YesButton() {
    Engine::current().device().quit();
}

void MainMenuController::NoButton() {
    if (ExitPopUp)
        ExitPopUp->setActive(false);
}
