// One engine frame with 1,000 objects carrying one trivial component each.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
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

}  // namespace

BENCHMARK_MAIN();
