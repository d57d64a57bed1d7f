// Frame cost of a forest level as the game builds it (ground, water, trees, rocks, logs, bushes, grass,
// reeds, the landmark and the stand, the hunter with its view and weapon cameras) at 1280x720 from the
// hunter's start point, against the terrain alone in the same run: frames with and without the dressing
// alternate, so both see the same load from whatever else runs. One benchmark per forest. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_render_level

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Ui.h"
#include "game/core/SceneNames.h"
#include "game/scenes/GameScenes.h"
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

void show(const std::vector<Component*>& parts, bool shown) {
    for (Component* c : parts)
        c->setEnabled(shown);
}

void BM_LevelOverTerrain(benchmark::State& state) {
    test::TestEngine world;
    GraphicsOptions options;
    options.vsync = false;
    if (!startGraphics(world.engine(), options)) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    startUi(world.engine());
    registerGameScenes(world.engine().scenes());
    world.engine().scenes().loadNow(SceneNames::forest(int(state.range(0))));
    world.step(3);  // uploads and first-use costs stay out of the measure
    const std::vector<Component*> parts = dressing(world.scene());
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::milli> bare{0}, full{0};
    int drawCalls = 0;
    for (auto _ : state) {
        show(parts, false);
        const auto a = Clock::now();
        world.step();
        show(parts, true);
        const auto b = Clock::now();
        world.step();
        bare += b - a;
        full += Clock::now() - b;
        drawCalls = Renderer::find(world.engine())->drawCalls();
    }
    const double n = double(state.iterations());
    state.counters["terrain_ms"] = bare.count() / n;
    state.counters["level_ms"] = full.count() / n;
    state.counters["level_fps"] = 1000.0 * n / full.count();
    state.counters["ratio"] = full.count() / bare.count();
    state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(BM_LevelOverTerrain)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);

}  // namespace

BENCHMARK_MAIN();
