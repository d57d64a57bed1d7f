/*
 * Settles a finished level as the screen is enabled, then offers the ways out. The level and
 * forest are read from the static `DataCentre`, which also receives the coins and unlocks before
 * it is saved. The payout is tied to enabling, so enabling the screen again pays again. Leaving
 * goes through `LevelExits`, except for the next button, which asks for a menu switch and a scene
 * load together.
 */
#include "game/menus/LevelCompleteController.h"

#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/content/Forests.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"
#include "game/menus/LevelExits.h"
#include "game/menus/LoadingScript.h"
#include "game/menus/MenuManager.h"
#include "game/menus/ScoreLabels.h"
#include "game/services/GPGManager.h"

namespace {

/// The last level's index in a forest.
constexpr int kLastLevel = 9;

void setText(const ww::Ref<ww::Text>& text, int value) {
    if (text)
        text->setText(std::to_string(value));
}

}  // namespace

std::string LevelCompleteController::ForestCompletedMessage(int envId) {
    const std::string name = Forests::of(envId).name;
    if (envId < 3)
        return "You have hunted every level of " + name + "! Now start " + Forests::of(envId + 1).name + ".";
    return "You have hunted every level of " + name + "! Wait for the next hunting grounds.";
}

void LevelCompleteController::onEnable() {
    const int level = DataCentre::CurrentLevel;
    const int env = DataCentre::EnvID;
    const bool known = level >= 0 && level < int(DataCentre::LevelCompleteCash.size());
    // A level outside the table pays 0. Only the cash table's size is tested, so the bonus table
    // must be at least as long.
    levelCash = known ? DataCentre::LevelCompleteCash[size_t(level)] : 0;
    levelBonus = known ? DataCentre::LevelCompleteBonus[size_t(level)] : 0;
    totalCash = levelCash + levelBonus;
    setText(levelcashText, levelCash);
    setText(levelbonusText, levelBonus);
    setText(totalCashText, totalCash);
    DataCentre::Coins += totalCash;
    // `unlockNext` dereferences this table without a test of its own, so a forest without one must
    // be stopped here.
    if (DataCentre::LevelUnlocks(env))
        unlockNext(env, level);
    if (GPGManager* services = GPGManager::Instance())
        services->postScore(DataCentre::BirdHunted);
    // Needed even though `unlockNext` saves too: that call may be skipped, and the coins must be
    // stored in either case.
    DataCentre::Save();
    AdManager::ScreenShown(AdScreen::LevelOverlay);
    ww::Engine::current().device().setSleepTimeout(ww::Device::SleepTimeout::Never);
}

void LevelCompleteController::unlockNext(int envId, int level) {
    // Levels are indices from 0: finishing 3 opens 4 and returns here, while 9 has no successor
    // and goes on to the forest's end.
    if (level <= kLastLevel - 1) {
        (*DataCentre::LevelUnlocks(envId))[size_t(level + 1)] = true;
        DataCentre::Save();
        if (LastLEvelText)
            LastLEvelText->setActive(false);
        return;
    }
    // The flags are indexed from 0 and forests from 1, so forest 1 sets entry 1, which belongs to
    // forest 2.
    if (level == kLastLevel) {
        // Forest 3 has no forest after it: its entry is forest 3's own flag, already set.
        DataCentre::UnlockEnvironment[size_t(std::min(envId, 2))] = true;
        DataCentre::Save();
    }
    if (GPGManager* services = GPGManager::Instance())
        services->UnlockAchievment(7 + envId);
    if (LastLEvelText) {
        if (auto* text = LastLEvelText->getComponentInChildren<ww::Text>(true))
            text->setText(ForestCompletedMessage(envId));
        LastLEvelText->setActive(true);
    }
}

void LevelCompleteController::onDisable() {
    AdManager::ScreenHidden(AdScreen::LevelOverlay);
}

void LevelCompleteController::onUpdate() {
    showCoinsAndScore(TotalCoinsText, TotalScoreText);
}

void LevelCompleteController::Home() {
    LevelExits::loadMainMenu();
}

void LevelCompleteController::Restart() {
    LevelExits::reloadForest();
}

void LevelCompleteController::NextButton() {
    LoadingScript::Loading_Index = 0;
    const int env = DataCentre::EnvID;
    // With a forest or level outside these ranges no screen switch is asked for, but the menu
    // scene still loads.
    if (env >= 1 && env <= 3) {
        if (DataCentre::CurrentLevel <= kLastLevel - 1)
            SwitchNextMenu(levelSelection.get());
        else if (DataCentre::CurrentLevel == kLastLevel)
            SwitchNextMenu(menuSelection.get());
    }
    MenuManager* menus = MenuManager::Instance();
    if (menus)
        menus->LoadScene(std::string(SceneNames::MainMenu));
    DataCentre::backButtonDisable = true;
    ww::Log::info("Current Level Value : {}", DataCentre::CurrentLevel);
    // Written after the switch above was requested, so that request was made under the earlier
    // delay.
    if (menus)
        menus->SwitchMenuDelay = 4.0f;
}
