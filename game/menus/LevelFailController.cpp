/*
 * Explains a failed level and offers the ways out. The cause is not passed in: `whyFailed` works
 * it out from the state the level master and the hunter's body are in, and the reason and the hint
 * each ask it, so both follow one ruling. The texts are set once on enabling, while the coin and
 * score labels are refreshed every update.
 */
#include "game/menus/LevelFailController.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/level/GameMaster.h"
#include "game/menus/LevelExits.h"
#include "game/menus/ScoreLabels.h"
#include "game/player/playercontroller.h"

namespace {

enum class Why { ProtectedKilled, NoHitPoints, TimeUp };

// The first match wins: a protected kill is reported even if the hunter also has no hit points
// left. Running out of time is not tested but is what remains.
Why whyFailed() {
    const GameMaster* master = ww::findObjectOfType<GameMaster>();
    if (master && master->isGAmeOver)
        return Why::ProtectedKilled;
    const playercontroller* body = master ? master->_playercontroller.get() : nullptr;
    // Hit points are compared with 1, not 0, so a remainder of 0.4 counts as none left.
    if (body && body->hitpoints < 1.0f)
        return Why::NoHitPoints;
    return Why::TimeUp;
}

}  // namespace

std::string LevelFailController::FailReason() {
    switch (whyFailed()) {
        case Why::ProtectedKilled:
            return "You killed a protected animal.";
        case Why::NoHitPoints:
            return "You were mauled: no hit points left.";
        case Why::TimeUp:
            break;
    }
    return "Time ran out before the last animal fell.";
}

std::string LevelFailController::FailHint() {
    switch (whyFailed()) {
        case Why::ProtectedKilled:
            return "Only the animals counted at the top are fair game: check before you fire.";
        case Why::NoHitPoints:
            return "Shoot a charging animal before it closes in, or keep to the hunting stand.";
        case Why::TimeUp:
            break;
    }
    return "The clock runs from the start: head for the animals at once.";
}

void LevelFailController::onEnable() {
    if (reasonText)
        reasonText->setText(FailReason());
    if (hintText)
        hintText->setText(FailHint());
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
