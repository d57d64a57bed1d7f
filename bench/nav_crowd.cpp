// One navigation step of 100 crowd agents walking between random points of the 256 m forest
// (target: at most 1 ms). Each frame gives agents that arrived a new destination.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/nav_forest.h"
#include "engine/nav/NavAgent.h"
#include "engine/platform/Log.h"
#include "tests/support/TestEngine.h"

namespace {

void BM_CrowdStep100Agents(benchmark::State& state) {
    ww::Log::setConsole(false);
    ww::test::TestEngine world;
    ww::NavMesh& mesh = world.scene().service<ww::NavMesh>();
    ww::bench::forestTriangles().addTo(mesh);
    mesh.bake();
    // Agents keep to a 120 m patch so they meet and steer round one another as a herd would.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> coord(-60.0f, 60.0f);
    std::vector<glm::vec3> points;
    while (points.size() < 1000) {
        const float x = coord(rng), z = coord(rng);
        if (auto p = mesh.samplePosition({x, ww::bench::forestGround(x, z), z}, 2.0f))
            points.push_back(*p);
    }
    std::vector<ww::NavAgent*> agents;
    for (int i = 0; i < 100; ++i) {
        ww::SceneObject& o = world.make("Agent");
        o.transform().setPosition(points[i]);
        auto& a = o.addComponent<ww::NavAgent>();
        a.speed = 3.0f;
        a.setDestination(points[(i * 7 + 500) % points.size()]);
        agents.push_back(&a);
    }
    size_t next = 0;
    auto retarget = [&] {
        for (auto* a : agents)
            if (!a->pathPending() && a->remainingDistance() < 1.0f)
                a->setDestination(points[next++ % points.size()]);
    };
    for (int i = 0; i < 120; ++i) {  // past the first path requests
        retarget();
        world.step();
    }
    for (auto _ : state) {
        retarget();
        world.step();
    }
}
BENCHMARK(BM_CrowdStep100Agents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
