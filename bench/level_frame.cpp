// CPU cost of one frame of a hunting level, headless: the game's own forest scene (ground, water, trees,
// rocks, grass and the rest of the dressing, with its lights and turning props), the hunter with its
// weapon out, the animals of the busiest of the thirty level layouts patrolling their way points, the
// level master's clock and the HUD with its touch controls, started the way the Play button starts it.
// Target: at most 0.5 ms.

#include <benchmark/benchmark.h>

#include "bench/busiest_level.h"
#include "engine/platform/Log.h"
#include "engine/scene/Find.h"
#include "engine/ui/Ui.h"
#include "game/menus/HUDMenuController.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

void BM_BusiestLevelFrame(benchmark::State& state) {
    Log::setConsole(false);
    test::TestEngine world;
    startUi(world.engine());
    registerGameScenes(world.engine().scenes());
    const auto [forest, level] = bench::busiestLevel();
    HUDMenuController::showTouchControls = true;
    const bench::StartedLevel started = bench::startAsPlay(world, forest, level);
    if (started.error) {
        state.SkipWithError(started.error);
        return;
    }
    world.stepSeconds(3.0);  // animals on the mesh and on patrol, the weapon out
    const int animals = int(findAllWithTag("Animal").size()),
              innocents = int(findAllWithTag("InnocentAnimal").size());
    for (auto _ : state) {
        bench::keepInPlay(started);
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
