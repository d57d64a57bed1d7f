// The runtime's per-frame and per-load costs: one engine frame with 1,000 objects carrying one trivial
// component each, finding the animals by tag among many objects, unloading a big scene, and reading the
// world poses of deep rigs.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Find.h"
#include "tests/support/TestEngine.h"

namespace {

class Spinner : public ww::Component {
public:
    void onUpdate() override { angle += 1.0f; }
    float angle = 0.0f;
};

void BM_EngineFrame(benchmark::State& state) {
    ww::test::TestEngine world;
    for (int i = 0; i < state.range(0); ++i)
        world.make("obj").addComponent<Spinner>();
    world.step();
    for (auto _ : state)
        world.step();
    state.counters["objects"] = double(state.range(0));
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// What the level master does each frame: the twenty animals among `range(0)` objects.
void BM_FindAllWithTag(benchmark::State& state) {
    ww::test::TestEngine world;
    for (int i = 0; i < state.range(0); ++i) {
        ww::SceneObject& o = world.make("obj");
        if (i % (state.range(0) / 20) == 0)
            o.setTag("Animal");
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ww::findAllWithTag("Animal"));
    state.counters["objects"] = double(state.range(0));
}
BENCHMARK(BM_FindAllWithTag)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

/// Replacing a scene of `range(0)` objects, each with a component, by an empty one; per object it should
/// stay flat as the scene grows.
void BM_UnloadScene(benchmark::State& state) {
    ww::test::TestEngine world;
    world.engine().scenes().add("Forest", [&](ww::Scene& scene) {
        for (int i = 0; i < state.range(0); ++i)
            scene.createObject("trunk").addComponent<Spinner>();
    });
    world.engine().scenes().add("Empty", [](ww::Scene&) {});
    for (auto _ : state) {
        state.PauseTiming();
        world.engine().scenes().loadNow("Forest");
        state.ResumeTiming();
        world.engine().scenes().loadNow("Empty");
    }
    state.counters["objects"] = double(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnloadScene)->Arg(2000)->Arg(16000)->Unit(benchmark::kMillisecond);

/// Physics, rendering and AI each read every bone of twenty five-bone rigs once a frame, and one bone of
/// each rig moves between frames (an animation key).
void BM_DeepRigWorldReads(benchmark::State& state) {
    ww::test::TestEngine world;
    std::vector<std::vector<ww::Transform*>> rigs(20);
    for (auto& rig : rigs) {
        ww::SceneObject* bone = &world.make("hips");
        for (int depth = 0; depth < 5; ++depth) {
            bone->transform().setLocalPosition({0.1f, 0.4f, 0.0f});
            bone->transform().setLocalEulerAngles({5.0f, 10.0f, 0.0f});
            rig.push_back(&bone->transform());
            bone = &world.make("bone", bone);
        }
    }
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 1.0f;
        for (auto& rig : rigs)
            rig[1]->setLocalEulerAngles({angle, 0.0f, 0.0f});
        glm::vec3 sum(0.0f);
        for (int reader = 0; reader < 3; ++reader)
            for (auto& rig : rigs)
                for (ww::Transform* t : rig)
                    sum += t->position() + t->forward();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DeepRigWorldReads)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
