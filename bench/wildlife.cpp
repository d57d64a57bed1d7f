// CPU cost of a level's wildlife, headless: one frame of ten huntable and ten protected animals of the
// game's own templates patrolling a ring of way points on a navigation mesh over flat ground (agents,
// controllers, walk scaling, steps and calls, hit boxes, the huntable ones' sight spheres and health bars)
// with the hunter's capsule standing among them, against the same ground and hunter without animals. The
// difference is the wildlife's share of a frame; and the same herd with a level's two boars.

#include <benchmark/benchmark.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/scene/Template.h"
#include "game/content/Animals.h"
#include "game/content/Hunter.h"
#include "game/level/GameMaster.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// Flat ground 200 m wide, the level master with ten way points on a 40 m ring, and a capsule tagged
/// "Player" on the hunter's layer at the middle.
void buildGround(test::TestEngine& world) {
    AnimationSystem::of(world.engine());
    SceneObject& ground = world.make("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    auto& box = ground.addComponent<BoxCollider>();
    box.size = {200, 1, 200};
    box.navigationStatic = true;
    auto& master = world.make("GameMaster").addComponent<GameMaster>();
    for (int i = 0; i < 10; ++i) {
        const float a = glm::two_pi<float>() * float(i) / 10.0f;
        master.wayPoints.push_back({40.0f * std::cos(a), 0.0f, 40.0f * std::sin(a)});
    }
    SceneObject& hunter = world.make("Hunter");
    hunter.setTag("Player");
    hunter.setLayer(HunterLayers::Body);
    auto& capsule = hunter.addComponent<CharacterCapsule>();
    capsule.height = 1.8f;
    capsule.center = {0, 0.9f, 0};
}

void BM_GroundWithoutAnimals(benchmark::State& state) {
    test::TestEngine world;
    buildGround(world);
    world.step(10);
    for (auto _ : state)
        world.step();
}
BENCHMARK(BM_GroundWithoutAnimals)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

/// Ten huntable and ten protected animals on a 25 m ring round the hunter.
void placeHerd() {
    const auto huntable = Animals::huntableIn(1), protectedOnes = Animals::protectedIn(1);
    for (int i = 0; i < 20; ++i) {
        const float a = glm::two_pi<float>() * float(i) / 20.0f;
        const Template& kind = i % 2 ? *protectedOnes[size_t(i / 2 % 2)] : *huntable.front();
        instantiate(kind, {25.0f * std::cos(a), 0.0f, 25.0f * std::sin(a)});
    }
}

void BM_TenHuntableAndTenProtectedAnimals(benchmark::State& state) {
    test::TestEngine world;
    buildGround(world);
    placeHerd();
    world.stepSeconds(3.0);  // on the mesh and on patrol
    for (auto _ : state)
        world.step();
}
BENCHMARK(BM_TenHuntableAndTenProtectedAnimals)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

/// The same herd with a level's two boars wandering 30 m out on either side (their probes, sight and
/// controllers on top).
void BM_HerdAndTwoBoars(benchmark::State& state) {
    test::TestEngine world;
    buildGround(world);
    placeHerd();
    for (float x : {-30.0f, 30.0f})
        instantiate(Animals::boar(), {x, 0.0f, 0.0f});
    world.stepSeconds(3.0);
    for (auto _ : state)
        world.step();
}
BENCHMARK(BM_HerdAndTwoBoars)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
