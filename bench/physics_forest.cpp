// What physics costs in a forest level: a 256 m square heightfield on a 1 m grid with 1,500 tree trunks
// (cylinders, radius 0.2-0.5 m, 10 m tall) placed with a fixed seed.
//  - BM_Raycast10k: 10,000 rays of up to 100 m from eye height in random level directions (the weapons'
//    and the animals' sight rays). Target: at most 20 ms.
//  - BM_PhysicsFrame: one fixed step with 50 rigid bodies tumbling among the trunks (re-launched every
//    1.5 s so they never rest) and 20 character capsules walking circles with gravity. Target: at most
//    1 ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/HeightfieldCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace ww;

constexpr float kSize = 256.0f;

float ground(float x, float z) {
    return 2.0f * std::sin(x / 23.0f) * std::cos(z / 31.0f) + 0.6f * std::sin((x + z) / 9.0f);
}

/// The forest in the engine's active scene.
class Forest {
public:
    Forest() : rng(7) {
        auto& field = te.make("Terrain").addComponent<HeightfieldCollider>();
        const int cells = int(kSize);
        field.cells = cells;
        field.size = {kSize, kSize};
        for (int z = 0; z <= cells; ++z)
            for (int x = 0; x <= cells; ++x)
                field.heights.push_back(ground(float(x) - kSize / 2, float(z) - kSize / 2));
        field.navigationStatic = true;
        std::uniform_real_distribution<float> pos(-kSize / 2 + 2, kSize / 2 - 2), radius(0.2f, 0.5f);
        for (int i = 0; i < 1500; ++i) {
            SceneObject& trunk = te.make("Trunk");
            const float x = pos(rng), z = pos(rng);
            trunk.transform().setPosition({x, ground(x, z) + 4.5f, z});
            auto& c = trunk.addComponent<CylinderCollider>();
            c.radius = radius(rng);
            c.height = 10.0f;
            c.navigationStatic = true;
        }
        // A level that has been running: its colliders built and a few steps behind it.
        for (int i = 0; i < 10; ++i)
            world().step();
    }

    PhysicsWorld& world() { return te.scene().service<PhysicsWorld>(); }

    test::TestEngine te;
    std::mt19937 rng;
};

void BM_Raycast10k(benchmark::State& state) {
    Forest forest;
    PhysicsWorld& world = forest.world();
    std::uniform_real_distribution<float> pos(-kSize / 2 + 10, kSize / 2 - 10), angle(0.0f, 6.2831853f),
        pitch(-0.15f, 0.05f);
    struct Ray {
        glm::vec3 origin, direction;
    };
    std::vector<Ray> rays;
    for (int i = 0; i < 10000; ++i) {
        const float x = pos(forest.rng), z = pos(forest.rng), a = angle(forest.rng);
        rays.push_back({{x, ground(x, z) + 1.6f, z}, glm::vec3(std::cos(a), pitch(forest.rng), std::sin(a))});
    }
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const Ray& r : rays)
            hits += world.raycast(r.origin, r.direction, 100.0f).has_value();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hitFraction"] = float(hits) / float(rays.size());
}
BENCHMARK(BM_Raycast10k)->Unit(benchmark::kMillisecond);

void BM_PhysicsFrame(benchmark::State& state) {
    Forest forest;
    PhysicsWorld& world = forest.world();
    std::uniform_real_distribution<float> spread(-8.0f, 8.0f), size(0.3f, 0.8f), kick(-3.0f, 3.0f);
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 50; ++i) {
        SceneObject& o = forest.te.make("Crate");
        const float x = spread(forest.rng), z = spread(forest.rng);
        o.transform().setPosition({x, ground(x, z) + 2.0f + float(i % 5), z});
        if (i % 2)
            o.addComponent<BoxCollider>().size = glm::vec3(size(forest.rng));
        else
            o.addComponent<SphereCollider>().radius = size(forest.rng) * 0.5f;
        bodies.push_back(&o.addComponent<Rigidbody>());
    }
    std::vector<CharacterCapsule*> walkers;
    for (int i = 0; i < 20; ++i) {
        SceneObject& o = forest.te.make("Walker");
        const float x = spread(forest.rng) * 4.0f, z = spread(forest.rng) * 4.0f;
        o.transform().setPosition({x, ground(x, z) + 0.5f, z});
        walkers.push_back(&o.addComponent<CharacterCapsule>());
    }
    std::vector<float> fall(walkers.size(), 0.0f);
    const float dt = PhysicsWorld::fixedStep;
    int frame = 0;
    double moveSeconds = 0.0;
    for (auto _ : state) {
        if (++frame % 90 == 0) {
            for (Rigidbody* rb : bodies)
                rb->setVelocity({kick(forest.rng), 4.0f, kick(forest.rng)});
        }
        const auto moveStart = std::chrono::steady_clock::now();
        for (size_t i = 0; i < walkers.size(); ++i) {
            const float a = float(frame) * dt * 0.5f + float(i);
            fall[i] = walkers[i]->isGrounded() ? -1.0f : fall[i] - 20.0f * dt;
            walkers[i]->move(glm::vec3(3.0f * std::cos(a), fall[i], 3.0f * std::sin(a)) * dt);
        }
        moveSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - moveStart).count();
        world.step();
    }
    // The share of the frame the capsules' moves take; the rest is the world's step.
    state.counters["movesUs"] = benchmark::Counter(moveSeconds * 1e6, benchmark::Counter::kAvgIterations);
    int awake = 0;
    for (Rigidbody* rb : bodies)
        awake += !rb->isSleeping();
    state.counters["awakeBodies"] = float(awake);
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
