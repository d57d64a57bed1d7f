// Frame cost of a forest level as the game builds it (ground, water, trees, rocks, logs, bushes, grass,
// reeds, the landmark and the stand, the hunter with its view and weapon cameras) at 1280x720 from the
// hunter's start point, against the terrain alone in the same run: frames with and without the dressing
// alternate, so both see the same load from whatever else runs. One benchmark per forest. And the busiest
// of the thirty levels started as a player starts it (HUD, hunter, its animals, boars and birds), against
// its terrain alone (under the same HUD and weapon) and against the same level with its wildlife hidden,
// also in alternate frames. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_render_level

#include <benchmark/benchmark.h>
#include <optional>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "bench/busiest_level.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Ui.h"
#include "game/core/SceneNames.h"
#include "game/scenes/GameScenes.h"
#include "game/wildlife/BirdAIScript.h"
#include "game/wildlife/FlyingBirdAI.h"
#include "game/wildlife/PatrollingAnimal.h"
#include "game/wildlife/RandomPositionScript.h"
#include "game/wildlife/creeper.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// Every renderer of the scene but the terrain's and the hunter's (its first-person weapon).
std::vector<Component*> dressing(Scene& scene) {
    std::vector<Component*> all;
    for (SceneObject* root : scene.roots()) {
        if (root->name() == "Terrain" || root->name() == "Player")
            continue;
        for (auto* r : root->getComponentsInChildren<MeshRenderer>())
            all.push_back(r);
        for (auto* r : root->getComponentsInChildren<InstancedMeshRenderer>())
            all.push_back(r);
    }
    return all;
}

/// Every renderer of the level's wildlife: the animals, the boars and the birds, alive or dead.
std::vector<Component*> wildlife(Scene& scene) {
    std::vector<Component*> all;
    for (SceneObject* root : scene.roots()) {
        const bool animal = root->getComponent<PatrollingAnimal>() || root->getComponent<creeper>() ||
                            root->getComponent<BirdAIScript>() || root->getComponent<FlyingBirdAI>() ||
                            root->getComponent<RandomPositionScript>();
        if (animal)
            for (auto* r : root->getComponentsInChildren<MeshRenderer>())
                all.push_back(r);
    }
    return all;
}

void show(const std::vector<Component*>& parts, bool shown) {
    for (Component* c : parts)
        c->setEnabled(shown);
}

/// Mean frame times with and without `parts` shown, in alternate frames, and the draw calls with them.
struct Alternation {
    double withMs = 0.0, withoutMs = 0.0;
    int drawCalls = 0;
};

Alternation alternate(benchmark::State& state, test::TestEngine& world, const std::vector<Component*>& parts,
                      const std::function<void()>& eachFrame = {}) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::milli> without{0}, with{0};
    Alternation out;
    for (auto _ : state) {
        show(parts, false);
        if (eachFrame)
            eachFrame();
        const auto a = Clock::now();
        world.step();
        show(parts, true);
        if (eachFrame)
            eachFrame();
        const auto b = Clock::now();
        world.step();
        without += b - a;
        with += Clock::now() - b;
        out.drawCalls = Renderer::find(world.engine())->drawCalls();
    }
    const double n = double(state.iterations());
    out.withMs = with.count() / n;
    out.withoutMs = without.count() / n;
    return out;
}

/// Opens the 1280x720 window and the UI; false (with the benchmark skipped) without a display.
bool startDrawing(benchmark::State& state, test::TestEngine& world) {
    GraphicsOptions options;
    options.vsync = false;
    if (!startGraphics(world.engine(), options)) {
        state.SkipWithError("no display: run under xvfb-run");
        return false;
    }
    startUi(world.engine());
    registerGameScenes(world.engine().scenes());
    return true;
}

/// The level's frame against the terrain's, as the counters of a level-over-terrain benchmark.
void reportOverTerrain(benchmark::State& state, const Alternation& a) {
    state.counters["terrain_ms"] = a.withoutMs;
    state.counters["level_ms"] = a.withMs;
    state.counters["level_fps"] = 1000.0 / a.withMs;
    state.counters["ratio"] = a.withMs / a.withoutMs;
    state.counters["draw_calls"] = a.drawCalls;
}

/// The busiest level started as Play starts it and played 3 s (animals on the mesh and on patrol, the
/// weapon out), its forest and level in the counters; nothing, with the benchmark skipped, without a display
/// or when the start fails.
std::optional<bench::StartedLevel> startBusiestLevel(benchmark::State& state, test::TestEngine& world) {
    Log::setConsole(false);
    if (!startDrawing(state, world))
        return std::nullopt;
    const auto [forest, level] = bench::busiestLevel();
    state.counters["forest"] = forest;
    state.counters["level"] = level;
    bench::StartedLevel started = bench::startAsPlay(world, forest, level);
    if (started.error) {
        state.SkipWithError(started.error);
        return std::nullopt;
    }
    world.stepSeconds(3.0);
    return started;
}

void BM_LevelOverTerrain(benchmark::State& state) {
    test::TestEngine world;
    if (!startDrawing(state, world))
        return;
    world.engine().scenes().loadNow(SceneNames::forest(int(state.range(0))));
    world.step(3);  // uploads and first-use costs stay out of the measure
    const Alternation a = alternate(state, world, dressing(world.scene()));
    reportOverTerrain(state, a);
}
BENCHMARK(BM_LevelOverTerrain)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);

/// The busiest level as it is played (HUD, hunter, its animals, boars and birds, the forest's dressing)
/// against its terrain alone under the same HUD and weapon. Targets: at most 1.6 times, at least 50 fps.
void BM_BusiestLevelOverTerrain(benchmark::State& state) {
    test::TestEngine world;
    const std::optional<bench::StartedLevel> started = startBusiestLevel(state, world);
    if (!started)
        return;
    const Alternation a =
        alternate(state, world, dressing(world.scene()), [&] { bench::keepInPlay(*started); });
    reportOverTerrain(state, a);
}
BENCHMARK(BM_BusiestLevelOverTerrain)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);

/// The busiest level as it is played, with its wildlife against without. Target: at most 1.25 times.
void BM_BusiestLevelWildlife(benchmark::State& state) {
    test::TestEngine world;
    const std::optional<bench::StartedLevel> started = startBusiestLevel(state, world);
    if (!started)
        return;
    const std::vector<Component*> animals = wildlife(world.scene());
    const Alternation a = alternate(state, world, animals, [&] { bench::keepInPlay(*started); });
    state.counters["wildlife_parts"] = double(animals.size());
    state.counters["level_ms"] = a.withMs;
    state.counters["level_fps"] = 1000.0 / a.withMs;
    state.counters["no_wildlife_ms"] = a.withoutMs;
    state.counters["wildlife_ratio"] = a.withMs / a.withoutMs;
}
BENCHMARK(BM_BusiestLevelWildlife)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);

}  // namespace

BENCHMARK_MAIN();
