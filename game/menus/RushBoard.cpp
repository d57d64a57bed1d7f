/*
 * Shows a rush's counters each frame and, when the level master's state signals the end, one
 * result panel with the stage frozen. onUpdate refreshes before it checks for the end, so the
 * counters are current when showResult stops time. From then on m_shown bars a second result and
 * keeps the touch controls hidden. Home restores the time scale before it loads anything.
 */
#include "game/menus/RushBoard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/OperationTable.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneNames.h"
#include "game/level/GameMaster1.h"
#include "game/menus/HUDMenuController.h"
#include "game/menus/LevelExits.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/MenuManager.h"
#include "game/player/camerarotate.h"
#include "game/player/playerrotate.h"

const ww::OperationTable* RushBoard::operations() const {
    static const ww::OperationTable table =
        ww::OperationTable(Component::operations()).add("Home", &RushBoard::Home);
    return &table;
}

void RushBoard::onUpdate() {
    if (!master)
        return;
    refresh(*master);
    if (!m_shown && (master->abb == 2 || master->ad == 2))
        showResult(*master);
    showTouchControls();
}

void RushBoard::showTouchControls() {
    // One touch is enough: the flag is set here and not cleared, and it is shared with the HUD, so
    // the controls stay after the finger lifts.
    if (!ww::Engine::of(*this).input().touches().empty())
        HUDMenuController::showTouchControls = true;
    const bool shown = HUDMenuController::showTouchControls && !m_shown;
    if (touchControls && touchControls->activeSelf() != shown)
        touchControls->setActive(shown);
}

void RushBoard::refresh(const GameMaster1& m) {
    // With 10 to spawn and 3 destroyed, 7 are left. The lower bound keeps the figure at 0 if more
    // are destroyed than the level's number.
    const int left = std::max(0, m.TotalRobotsToSpawn - m.TotalRobotsToDestoyed);
    const float shown = std::clamp(m.healthPlayer, 0.0f, 100.0f);
    if (enemiesLeft)
        enemiesLeft->setText(std::to_string(left) + " / " + std::to_string(m.TotalRobotsToSpawn));
    // Rounding up keeps a remnant of health visible: 0.4 reads as 1, and 0 appears only when
    // nothing is left. The bar uses the unrounded value.
    if (health)
        health->setText(std::to_string(int(std::ceil(shown))));
    if (healthBar)
        healthBar->setFillAmount(shown / 100.0f);
}

void RushBoard::showResult(const GameMaster1& m) {
    m_shown = true;
    const bool down = m.ad == 2;
    // Being down is tested first and so outranks the other titles, even in a level that sends no
    // boars.
    if (title)
        title->setText(down ? "YOU ARE DOWN" : m.TotalRobotsToSpawn == 0 ? "NO BOARS HERE" : "RUSH BEATEN");
    if (detail)
        detail->setText(m.TotalRobotsToSpawn == 0
                            ? "This level sends no boars."
                            : std::to_string(std::min(m.TotalRobotsToDestoyed, m.TotalRobotsToSpawn)) +
                                  " of " + std::to_string(m.TotalRobotsToSpawn) + " boars brought down.");
    if (panel)
        panel->setActive(true);
    // The stage stands still behind the panel, and the view gives the pointer back for HOME.
    ww::Engine::of(*this).time().setTimeScale(0.0f);
    if (auto* look = ww::findObjectOfType<camerarotate>())
        look->setEnabled(false);
    if (auto* turn = ww::findObjectOfType<playerrotate>())
        turn->setEnabled(false);
}

void RushBoard::Home() {
    ww::Engine& engine = ww::Engine::of(*this);
    engine.time().setTimeScale(1.0f);
    if (!MenuManager::Instance()) {
        engine.scenes().loadScene(SceneNames::MainMenu);
        return;
    }
    LevelExits::loadMainMenu();
    if (auto* mainMenu = ww::findObjectOfType<MainMenuController>(true))
        LevelExits::showOnceBuilt(*mainMenu, SceneNames::kMainMenuIndex);
}
