// Cost of the effects layer: a frame of the hunter's range at 1280x720 with 2,000 live particles (ten
// emitters keeping 200 each alive) and 200 bullet marks on the ground in view, against the same frame
// without them; BM_EffectsOverRange alternates the two so both see the same load. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_effects

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Random.h"
#include "engine/fx/Decals.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Template.h"
#include "game/content/Impacts.h"
#include "game/scenes/HunterRange.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// The particles and marks, all under one object so they can be switched off together.
SceneObject& buildEffects(Scene& scene) {
    SceneObject& root = scene.createObject("Effects");
    Random::seed(5);
    for (int i = 0; i < 10; ++i) {
        SceneObject& o = scene.createObject("Emitter", &root);
        o.transform().setPosition({-9.0f + 2.0f * float(i), 0.2f, -4.0f});
        auto& e = o.addComponent<ParticleEmitter>();
        e.burst = 0;      // switching the effects back on must not add a burst each time
        e.rate = 100.0f;  // 100 a second living 2 s: 200 alive
        e.duration = -1.0f;
        e.particleLife = {2.0f, 2.0f};
        e.speed = {0.5f, 2.0f};
        e.gravity = 0.5f;
        e.drag = 0.5f;
        e.startSize = 0.06f;
        e.endSize = 0.02f;
        e.startColor = {1.0f, 0.8f, 0.4f, 1};
        e.endColor = {0.6f, 0.6f, 0.6f, 1};
    }
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 at(Random::range(-8.0f, 8.0f), 0.0f, Random::range(-10.0f, 4.0f));
        instantiate(Impacts::ground(), at).transform().setParent(&root.transform(), true);
    }
    return root;
}

void BM_EffectsOverRange(benchmark::State& state) {
    test::TestEngine world;
    GraphicsOptions options;
    options.vsync = false;
    if (!startGraphics(world.engine(), options)) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    buildHunterRange(world.scene());
    SceneObject& effects = buildEffects(world.scene());
    world.stepSeconds(2.5);  // the emitters fill up
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::milli> bare{0}, full{0};
    for (auto _ : state) {
        effects.setActive(false);
        const auto a = Clock::now();
        world.step();
        effects.setActive(true);
        const auto b = Clock::now();
        world.step();
        bare += b - a;
        full += Clock::now() - b;
    }
    size_t particles = 0;
    for (auto* e : effects.getComponentsInChildren<ParticleEmitter>())
        particles += e->aliveCount();
    const double n = double(state.iterations());
    state.counters["range_ms"] = bare.count() / n;
    state.counters["effects_ms"] = full.count() / n;
    state.counters["ratio"] = full.count() / bare.count();
    state.counters["particles"] = double(particles);
    state.counters["decals"] = double(world.scene().service<Decals>().count());
}
BENCHMARK(BM_EffectsOverRange)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);

}  // namespace

BENCHMARK_MAIN();
