// CPU cost of one frame of a hunting level, headless: the game's own forest scene (ground, water, trees,
// rocks, grass and the rest of the dressing, with its lights and turning props), the hunter with its
// weapon out, the animals of the busiest of the thirty level layouts patrolling their way points, the
// level master's clock and the HUD with its touch controls, started the way the Play button starts it.
// Target: at most 0.5 ms.

#include <benchmark/benchmark.h>

#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Ui.h"
#include "game/content/LevelLayout.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"
#include "game/level/GameMaster.h"
#include "game/menus/HUDMenuController.h"
#include "game/menus/LevelExits.h"
#include "game/menus/LevelSelectionController.h"
#include "game/player/playercontroller.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// The forest and level (1-10) whose layout spawns the most animals, huntable and protected.
std::pair<int, int> busiestLevel() {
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

void BM_BusiestLevelFrame(benchmark::State& state) {
    Log::setConsole(false);
    test::TestEngine world;
    startUi(world.engine());
    registerGameScenes(world.engine().scenes());
    world.engine().scenes().loadNow(SceneNames::MainMenu);
    world.step(2);
    const auto [forest, level] = busiestLevel();
    DataCentre::EnvID = forest;
    HUDMenuController::showTouchControls = true;
    // What the shop's Play button does: the level loads behind the loading screen and the HUD comes up
    // once the forest is built.
    auto* levels = findObjectOfType<LevelSelectionController>(true);
    auto* hud = findObjectOfType<HUDMenuController>(true);
    if (!levels || !hud) {
        state.SkipWithError("the menu scene has no level selection or HUD");
        return;
    }
    levels->LoadLevel(level - 1);
    LevelExits::showOnceBuilt(*hud, SceneNames::forestIndex(forest));
    for (int frame = 0;
         frame < 600 && !(hud->sceneObject().activeInHierarchy() && findObjectOfType<GameMaster>()); ++frame)
        world.step();
    auto* master = findObjectOfType<GameMaster>();
    auto* body = findObjectOfType<playercontroller>();
    if (!master || !body || !hud->sceneObject().activeInHierarchy()) {
        state.SkipWithError("the level did not start with its HUD");
        return;
    }
    world.stepSeconds(3.0);  // animals on the mesh and on patrol, the weapon out
    const int animals = int(findAllWithTag("Animal").size()),
              innocents = int(findAllWithTag("InnocentAnimal").size());
    for (auto _ : state) {
        // The level stays in play however long the measure runs: the clock never runs out and the animals
        // that reach the hunter never bring him down.
        master->currentGameTime = master->totalGameTime;
        body->hitpoints = 1000.0f;
        world.step();
    }
    state.counters["forest"] = forest;
    state.counters["level"] = level;
    state.counters["animals"] = animals;
    state.counters["protected"] = innocents;
    HUDMenuController::showTouchControls = false;
}
BENCHMARK(BM_BusiestLevelFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
