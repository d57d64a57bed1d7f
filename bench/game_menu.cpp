// The menu scene: loading it, and one frame with every screen built and the main menu shown (headless).
#include <benchmark/benchmark.h>

#include "engine/platform/Log.h"
#include "engine/ui/Ui.h"
#include "game/core/DataCentre.h"
#include "game/core/PrefsFile.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TestEngine.h"

namespace {

/// A headless game with the UI running and the scenes registered.
struct MenuWorld {
    MenuWorld() {
        ww::Log::setConsole(false);
        PrefsFile::Unload();
        DataCentre::ResetToBuiltIn();
        ww::startUi(world.engine());
        registerGameScenes(world.engine().scenes());
    }
    ww::test::TestEngine world;
};

// Runs first, with nothing painted yet: the cost if the menu were built without the boot splash.
void BM_ColdLoadOfMainMenuScene(benchmark::State& state) {
    MenuWorld menu;
    for (auto _ : state) {
        menu.world.engine().scenes().loadNow("MainMenu");
        menu.world.step();
    }
}
BENCHMARK(BM_ColdLoadOfMainMenuScene)->Unit(benchmark::kMillisecond)->Iterations(1);

// The pictures are painted by now, as the boot splash paints them: the load a player waits for.
void BM_LoadMainMenuScene(benchmark::State& state) {
    MenuWorld menu;
    for (auto _ : state) {
        menu.world.engine().scenes().loadNow("MainMenu");
        menu.world.step();
    }
}
BENCHMARK(BM_LoadMainMenuScene)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MainMenuFrame(benchmark::State& state) {
    MenuWorld menu;
    menu.world.engine().scenes().loadNow("MainMenu");
    menu.world.step(10);
    for (auto _ : state)
        menu.world.step();
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
