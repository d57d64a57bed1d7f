// Baking the navigation mesh of a 256 m forest with 1,500 trunks (target: at most 0.6 s), with the cache
// off so every iteration bakes.
#include <benchmark/benchmark.h>

#include "bench/nav_forest.h"
#include "engine/platform/Log.h"
#include "tests/support/TestEngine.h"

namespace {

void BM_NavMeshBakeForest(benchmark::State& state) {
    ww::Log::setConsole(false);
    ww::test::TestEngine world;
    ww::NavMesh& mesh = world.scene().service<ww::NavMesh>();
    mesh.setCacheDirectory("");
    ww::bench::forestTriangles().addTo(mesh);
    for (auto _ : state) {
        if (!mesh.bake())
            state.SkipWithError("bake failed");
    }
    state.counters["polygons"] = mesh.polygonCount();
}
BENCHMARK(BM_NavMeshBakeForest)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
