// CPU cost of a level's wildlife, headless: one frame of ten huntable and ten protected animals of the
// game's own templates patrolling a ring of way points on a navigation mesh over flat ground (agents,
// controllers, walk scaling, steps and calls, hit boxes, the huntable ones' sight spheres and health bars)
// with the hunter's capsule standing among them, against the same ground and hunter without animals. The
// difference is the wildlife's share of a frame; the same herd with a level's two boars; and the whole of a
// busy level's wildlife: the herd, the two boars and twenty birds (four pheasants walking their rounds on
// the mesh, a flock of ten crows crossing overhead and six swallows circling over a pond).

#include <benchmark/benchmark.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/scene/Template.h"
#include "game/content/Animals.h"
#include "game/content/Birds.h"
#include "game/content/Hunter.h"
#include "game/level/GameMaster.h"
#include "game/wildlife/BirdAIScript.h"
#include "game/wildlife/RandomPositionScript.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// An empty object at `at`, under `parent` when one is given.
SceneObject& makeAt(test::TestEngine& world, const char* name, glm::vec3 at, SceneObject* parent = nullptr) {
    SceneObject& o = world.make(name, parent);
    o.transform().setPosition(at);
    return o;
}

/// Flat ground 200 m wide, the level master (idle) with ten way points on a 40 m ring, and a capsule
/// tagged "Player" on the hunter's layer at the middle.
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
    // The animals read its way points; its own frame is bench_level_frame's. Without the hunter's
    // controller and the HUD that a level has, it would search every component for them each frame.
    master.setEnabled(false);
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

/// Four pheasants on rounds of three points 8 m across, 15 m out from the hunter.
void placePheasants(test::TestEngine& world) {
    for (int i = 0; i < 4; ++i) {
        const float a = glm::half_pi<float>() * float(i);
        const glm::vec3 spot{15.0f * std::cos(a), 0.0f, 15.0f * std::sin(a)};
        SceneObject& route = makeAt(world, "PheasantRoute", spot);
        for (int k = 0; k < 3; ++k) {
            const float b = glm::two_pi<float>() * float(k) / 3.0f;
            makeAt(world, "Point", spot + glm::vec3(4.0f * std::cos(b), 0.0f, 4.0f * std::sin(b)), &route);
        }
        auto* ai = instantiate(Birds::pheasant(), spot).getComponent<BirdAIScript>();
        ai->WayPointContainer = route;
        ai->RunPoint = makeAt(world, "PheasantEscape", spot * 3.0f);
        ai->Anim = BirdAIScript::AnimState::walk;
    }
}

/// Ten crows 25 m up heading for a mark so far off that they are still on their way when the run ends.
void placeFlock(test::TestEngine& world) {
    makeAt(world, "FlockMark", {5000.0f, 25.0f, 0.0f}).setTag("Pos");
    for (int i = 0; i < 10; ++i)
        instantiate(Birds::crow(), {-40.0f + 2.5f * float(i / 2), 25.0f + 0.7f * float(i % 3),
                                    float(i % 2 == 0 ? -2 : 2) * float(i / 2 + 1)});
}

/// Six swallows in a 12 m box 1.5 to 5 m over the ground.
void placeSwallows() {
    for (int i = 0; i < 6; ++i) {
        auto* box = instantiate(Birds::swallow(), {0.0f, 3.0f, -40.0f}).getComponent<RandomPositionScript>();
        box->xPos1 = -6.0f, box->xPos2 = 6.0f;
        box->zPos1 = -46.0f, box->zPos2 = -34.0f;
        box->yPos1 = 1.5f, box->yPos2 = 5.0f;
    }
}

/// The herd, the two boars and twenty birds: a busy level's wildlife.
void BM_HerdBoarsAndTwentyBirds(benchmark::State& state) {
    test::TestEngine world;
    buildGround(world);
    placeHerd();
    for (float x : {-30.0f, 30.0f})
        instantiate(Animals::boar(), {x, 0.0f, 0.0f});
    placePheasants(world);
    placeFlock(world);
    placeSwallows();
    world.stepSeconds(3.0);
    for (auto _ : state)
        world.step();
}
BENCHMARK(BM_HerdBoarsAndTwentyBirds)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
