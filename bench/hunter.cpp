// CPU cost of the hunter, headless: a frame of a flat range with a wall of targets while the hunter's
// machine gun fires without pause (hit-scan bullets, impact marks and bursts, shells, muzzle smoke, the
// body, look and weapon cycle), against the same range without the hunter. The difference is the hunter's
// share of a frame.

#include <benchmark/benchmark.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Template.h"
#include "game/content/Hunter.h"
#include "game/level/GameMaster.h"
#include "game/player/machinegun.h"
#include "game/player/weaponselector.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

void buildRange(test::TestEngine& world) {
    AnimationSystem::of(world.engine());
    SceneObject& ground = world.make("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>().size = {100, 1, 100};
    const char* surfaces[] = {"wood", "metal", "concrete", "flesh"};
    for (int i = 0; i < 4; ++i) {
        SceneObject& wall = world.make("Wall");
        wall.setTag(surfaces[i]);
        wall.transform().setPosition({-3.0f + 2.0f * float(i), 1.5f, -10.0f});
        wall.addComponent<BoxCollider>().size = {2.0f, 3.0f, 0.3f};
    }
}

void BM_EmptyRange(benchmark::State& state) {
    test::TestEngine world;
    buildRange(world);
    world.step(10);
    for (auto _ : state)
        world.step();
}
BENCHMARK(BM_EmptyRange)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_HunterFiringMachineGun(benchmark::State& state) {
    test::TestEngine world;
    buildRange(world);
    world.engine().settings().setInt("CurrentWeapon", 2);
    world.engine().settings().setInt("GunPurchased3", 1);
    world.engine().settings().setInt("Gun3Bullet", 7);
    SceneObject& hunter = instantiate(hunterTemplate(), {0, 0.05f, 0});
    auto& gun = *hunter.getComponent<weaponselector>()->Weapons[2]->getComponent<machinegun>();
    world.stepSeconds(1.5);  // the gun is out
    GameMaster::isFiring = true;
    int shots = 0;
    for (auto _ : state) {
        // A bottomless magazine: the gun never stops to reload.
        shots += 20 - gun.currentammo;
        gun.currentammo = 20;
        world.step();
    }
    GameMaster::isFiring = false;
    state.counters["shots"] = double(shots);
}
BENCHMARK(BM_HunterFiringMachineGun)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
