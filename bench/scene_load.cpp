// Loading a forest level: the game's forest scene (a 256 m square of ground on a 1 m grid and 1,500
// trunks, the forest the physics and navigation benchmarks measure) loaded asynchronously, from the load
// request to its first frame with a ready navigation mesh.
//  - BM_ForestLoadCold: no cached mesh, so the mesh is baked on the worker thread. Target: at most 450 ms.
//  - BM_ForestLoadWarm: the mesh read from the cache a first load left. Target: at most 150 ms.
// Both report the longest single frame of the load (`longestFrameMs`, target: at most 50 ms) and the
// frames it took. Frames run back to back on the real clock, headless, as fast as they go (on a manual
// clock the bake would be taken over at a fixed frame, waiting for it, which is what repeatable runs want
// and a player must never see).
//  - BM_ForestFromMenuWarm: the same forest as a player starts it, the mesh cached: on the main menu the
//    forest's card, the first level's card, then the shop's Play button; timed from that press through the
//    loading screen to the forest's first frame. Target: at most 200 ms. The menu's screen changes before
//    the press are not timed. This load runs on the tests' manual clock, so the frame that takes the
//    cached mesh over waits for its read rather than running empty frames.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "bench/busiest_level.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/platform/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace ww;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void loadForest(benchmark::State& state, bool warm) {
    Log::setConsole(false);
    test::TempDir dataDir;
    Engine::Options options;
    options.dataDir = dataDir.path();
    Engine engine(options);
    SceneManager& scenes = engine.scenes();
    registerGameScenes(scenes);
    scenes.add("BenchEmpty", [](Scene&) {});
    DataCentre::EnvID = 1;
    const std::string forest = SceneNames::forest(1);
    const std::string cache = dataDir.file("navmesh");
    if (warm)
        scenes.loadNow(forest);  // leaves the mesh in the cache
    double longest = 0.0;
    int frames = 0;
    bool fromCache = true;
    for (auto _ : state) {
        state.PauseTiming();
        scenes.loadNow("BenchEmpty");  // the old level's teardown is not this load's
        if (!warm)
            std::filesystem::remove_all(cache);
        state.ResumeTiming();
        auto load = scenes.loadSceneAsync(forest);
        bool firstFrame = false;
        while (!firstFrame) {
            // The first frame of the level is the one after the load reports done.
            firstFrame = load->isDone();
            const auto start = Clock::now();
            engine.frame();
            longest = std::max(longest, millisecondsSince(start));
            ++frames;
        }
        NavMesh* mesh = scenes.activeScene().findService<NavMesh>();
        if (!mesh || !mesh->isBaked())
            state.SkipWithError("the level started without its navigation mesh");
        fromCache = fromCache && mesh && mesh->lastBakeFromCache();
    }
    state.counters["longestFrameMs"] = longest;
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    if (warm != fromCache)
        state.SkipWithError(warm ? "the warm load baked" : "the cold load read a cached mesh");
}

void BM_ForestLoadCold(benchmark::State& state) {
    loadForest(state, false);
}
BENCHMARK(BM_ForestLoadCold)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ForestLoadWarm(benchmark::State& state) {
    loadForest(state, true);
}
BENCHMARK(BM_ForestLoadWarm)->Unit(benchmark::kMillisecond)->Iterations(5);

/// Presses the widget at `path` and waits for `next` (see bench::pressUntilShown); false, with the benchmark
/// skipped, when it does not come up.
bool pressUntilShown(benchmark::State& state, test::TestEngine& world, const char* path, const char* next) {
    const char* error = bench::pressUntilShown(world, path, next);
    if (error)
        state.SkipWithError(error);
    return !error;
}

void BM_ForestFromMenuWarm(benchmark::State& state) {
    constexpr const char* kForestCard = "Canvas/MainMenu/Environments/Forest1/PlayButton";
    constexpr const char* kLevelCard = "Canvas/LevelSelection/Levels01/Carousel/Level1";
    constexpr const char* kPlay = "Canvas/WeaponShop/PlayButton";
    Log::setConsole(false);
    test::TestEngine world;
    startUi(world.engine());
    SceneManager& scenes = world.engine().scenes();
    registerGameScenes(scenes);
    DataCentre::EnvID = 1;
    DataCentre::CurrentLevel = 0;
    const std::string forest = SceneNames::forest(1);
    scenes.loadNow(forest);  // leaves the mesh in the cache
    scenes.loadNow(SceneNames::MainMenu);
    world.step(2);
    double longest = 0.0;
    int frames = 0;
    bool inForest = false;
    for (auto _ : state) {
        state.PauseTiming();
        // Back to the main menu as a player goes: pause, then home.
        if (inForest &&
            (!pressUntilShown(state, world, "Canvas/HUD/PauseButton", "Canvas/Pause/Box/HomeButton") ||
             !pressUntilShown(state, world, "Canvas/Pause/Box/HomeButton", kForestCard)))
            return;
        if (!pressUntilShown(state, world, kForestCard, kLevelCard) ||
            !pressUntilShown(state, world, kLevelCard, kPlay))
            return;
        state.ResumeTiming();
        std::string why;
        if (!pressWidget(kPlay, why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        // The forest's first frame is the one after the frame its build ended in.
        bool built = false;
        for (int frame = 0; frame < 1000; ++frame) {
            const auto start = Clock::now();
            world.step();
            longest = std::max(longest, millisecondsSince(start));
            ++frames;
            if (built)
                break;
            built = scenes.activeScene().name() == forest && !scenes.isBuilding();
        }
        inForest = true;
        NavMesh* mesh = scenes.activeScene().findService<NavMesh>();
        if (!built || !mesh || !mesh->isBaked() || !mesh->lastBakeFromCache()) {
            state.SkipWithError("the forest did not start with its cached navigation mesh");
            return;
        }
    }
    state.counters["longestFrameMs"] = longest;
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ForestFromMenuWarm)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
