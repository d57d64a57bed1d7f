#include "game/menus/LevelFailController.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/level/GameMaster.h"
#include "game/menus/LevelExits.h"
#include "game/menus/ScoreLabels.h"
#include "game/player/playercontroller.h"

std::string LevelFailController::FailReason() {
    const GameMaster* master = ww::findObjectOfType<GameMaster>();
    if (master && master->isGAmeOver)
        return "You killed a protected animal.";
    const playercontroller* body = master ? master->_playercontroller.get() : nullptr;
    if (body && body->hitpoints < 1.0f)
        return "You were mauled: no hit points left.";
    return "Time ran out before the last animal fell.";
}

void LevelFailController::onEnable() {
    if (reasonText)
        reasonText->setText(FailReason());
    AdManager::ScreenShown(AdScreen::LevelOverlay);
    ww::Engine::current().device().setSleepTimeout(ww::Device::SleepTimeout::Never);
}

void LevelFailController::onDisable() {
    AdManager::ScreenHidden(AdScreen::LevelOverlay);
}

void LevelFailController::onUpdate() {
    showCoinsAndScore(TotalCoinsText, TotalScoreText);
}

void LevelFailController::Home() {
    LevelExits::loadMainMenu();
}

void LevelFailController::Restart() {
    LevelExits::reloadForest();
}
