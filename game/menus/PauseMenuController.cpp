/*
 * Freezes the level while the pause screen is up and leads out by resume, home or restart.
 * onEnable sets the time scale to 0 and onDisable leaves it alone, so each way out calls runTime
 * itself, and a new one must too.
 */
#include "game/menus/PauseMenuController.h"

#include "engine/core/OperationTable.h"
#include "engine/scene/Engine.h"
#include "game/ads/AdManager.h"
#include "game/menus/LevelExits.h"
#include "game/menus/LoadingScript.h"
#include "game/menus/ScoreLabels.h"

namespace {
void runTime() {
    ww::Engine::current().time().setTimeScale(1.0f);
}
}  // namespace

const ww::OperationTable* PauseMenuController::operations() const {
    // Resume names its delayed call by the string "Nothing", which this entry ties to the method.
    // The table is built once and shared by the instances.
    static const ww::OperationTable table =
        ww::OperationTable(IMenuController::operations()).add("Nothing", &PauseMenuController::Nothing);
    return &table;
}

void PauseMenuController::Pause() {
    LoadingScript::Loading_Index = 2;
}

void PauseMenuController::Resume() {
    LoadingScript::Loading_Index = 0;
    runTime();
    invoke("Nothing", 0.2f);
}

void PauseMenuController::Home() {
    runTime();
    LevelExits::loadMainMenu();
}

void PauseMenuController::Restart() {
    runTime();
    LevelExits::reloadForest();
}

void PauseMenuController::onEnable() {
    ww::Engine::current().time().setTimeScale(0.0f);
    AdManager::ScreenShown(AdScreen::LevelOverlay);
    ww::Engine::current().device().setSleepTimeout(ww::Device::SleepTimeout::Never);
}

void PauseMenuController::onDisable() {
    AdManager::ScreenHidden(AdScreen::LevelOverlay);
}

void PauseMenuController::onUpdate() {
    showCoinsAndScore(TotalCoinsText, TotalScoreText);
}
