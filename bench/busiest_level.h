#pragma once

// The busiest of the thirty levels (the layout that spawns the most animals), started the way the shop's
// Play button starts it: from the main menu, the level loads behind the loading screen and the HUD comes
// up once the forest is built. Shared by the benchmarks that measure a level as it is played.

#include <utility>

#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "game/content/LevelLayout.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"
#include "game/level/GameMaster.h"
#include "game/menus/HUDMenuController.h"
#include "game/menus/LevelExits.h"
#include "game/menus/LevelSelectionController.h"
#include "game/player/playercontroller.h"
#include "tests/support/TestEngine.h"

namespace ww::bench {

/// The forest and level (1-10) whose layout spawns the most animals, huntable and protected.
inline std::pair<int, int> busiestLevel() {
    std::pair<int, int> busiest{1, 1};
    int most = -1;
    for (int forest = 1; forest <= SceneNames::kForests; ++forest) {
        for (int level = 1; level <= LevelLayout::kLevelsPerForest; ++level) {
            const LoadedLevelLayout loaded = LevelLayout::load(forest, level);
            if (loaded.layout && loaded.layout->animals > most) {
                most = loaded.layout->animals;
                busiest = {forest, level};
            }
        }
    }
    return busiest;
}

/// The level in play, or what kept it from starting.
struct StartedLevel {
    GameMaster* master = nullptr;
    playercontroller* body = nullptr;
    const char* error = nullptr;
};

/// Starts level `level` of forest `forest` from the main menu as Play does (the game's scenes registered
/// and the UI started in `world`), and waits until the HUD is up over the built forest.
inline StartedLevel startAsPlay(test::TestEngine& world, int forest, int level) {
    world.engine().scenes().loadNow(SceneNames::MainMenu);
    world.step(2);
    DataCentre::EnvID = forest;
    auto* levels = findObjectOfType<LevelSelectionController>(true);
    auto* hud = findObjectOfType<HUDMenuController>(true);
    if (!levels || !hud)
        return {nullptr, nullptr, "the menu scene has no level selection or HUD"};
    levels->LoadLevel(level - 1);
    LevelExits::showOnceBuilt(*hud, SceneNames::forestIndex(forest));
    for (int frame = 0;
         frame < 600 && !(hud->sceneObject().activeInHierarchy() && findObjectOfType<GameMaster>()); ++frame)
        world.step();
    StartedLevel started{findObjectOfType<GameMaster>(), findObjectOfType<playercontroller>(), nullptr};
    if (!started.master || !started.body || !hud->sceneObject().activeInHierarchy())
        started.error = "the level did not start with its HUD";
    return started;
}

/// Keeps the level in play however long a measure runs: the clock never runs out and the animals that
/// reach the hunter never bring him down. Call each frame.
inline void keepInPlay(const StartedLevel& level) {
    level.master->currentGameTime = level.master->totalGameTime;
    level.body->hitpoints = 1000.0f;
}

}  // namespace ww::bench
