/*
 * Checks when WaveSpawner lets enemies in, where they appear and when it stops. The fixture puts
 * the spawner beside a GameMaster1, which supplies the level's total and way points and holds the
 * number spawned so far. Tests run game time and count living enemies by tag.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Find.h"
#include "engine/scene/Template.h"
#include "game/level/GameMaster1.h"
#include "game/level/WaveSpawner.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

// One static template serves all tests, so the pointer the spawner keeps stays valid.
const Template& deer() {
    static const Template t{"Deer", [](Scene& s) -> SceneObject& {
                                SceneObject& o = s.createObject("Deer");
                                o.setTag("Enemy");
                                return o;
                            }};
    return t;
}

/// Forest 1, level index 1 (15 enemies), waves of 4 every second, at most 6 alive.
class Waves : public test::ProfileFixture {
protected:
    Waves() {
        DataCentre::EnvID = 1;
        DataCentre::CurrentLevel = 1;
        SceneObject& o = world.make("GameMaster1");
        master = &o.addComponent<GameMaster1>();
        // Both points lie 10 from the middle on x, so the position check holds whichever one an
        // enemy gets.
        master->EnemyWaypoints = {{10, 0, 0}, {-10, 0, 0}};
        spawner = &o.addComponent<WaveSpawner>();
        spawner->master = *master;
        spawner->enemy = &deer();
        spawner->waveSize = 4;
        spawner->wavePause = 1.0f;
        spawner->maxAlive = 6;
    }
    static int alive() { return int(findAllWithTag("Enemy").size()); }
    static void killAll() {
        for (SceneObject* o : findAllWithTag("Enemy"))
            Engine::current().destroy(*o);
    }

    GameMaster1* master = nullptr;
    WaveSpawner* spawner = nullptr;
};

TEST_F(Waves, FirstWaveComesAfterThePauseAtTheWayPoints) {
    world.stepSeconds(0.9);
    EXPECT_EQ(alive(), 0);
    world.stepSeconds(0.2);
    EXPECT_EQ(alive(), 4);
    EXPECT_EQ(master->TotalRobotsToSpawned, 4);
    for (SceneObject* o : findAllWithTag("Enemy"))
        EXPECT_EQ(std::abs(o->transform().position().x), 10.0f);
}

TEST_F(Waves, EnemiesComeInFacingTheHunterWhenToldTo) {
    SceneObject& hunter = world.make("Hunter");
    hunter.transform().setPosition({0, 0, 5});
    spawner->faceTowards = hunter;
    world.stepSeconds(1.1);
    for (SceneObject* o : findAllWithTag("Enemy")) {
        const glm::vec3 to = glm::normalize(hunter.transform().position() - o->transform().position());
        // A dot product above 0.9999 allows less than one degree between the enemy's forward and
        // the hunter.
        EXPECT_GT(glm::dot(o->transform().forward(), to), 0.9999f);
    }
}

TEST_F(Waves, NeverMoreAliveThanAllowed) {
    // Three waves are due: the first brings 4, the second only 2 up to the limit of 6, the third
    // none.
    world.stepSeconds(3.1);
    EXPECT_EQ(alive(), 6);
    EXPECT_EQ(master->TotalRobotsToSpawned, 6);
}

TEST_F(Waves, StopsOnceTheLevelsNumberIsOut) {
    // Killing between waves keeps the limit out of play, so 4 + 4 + 4 + 3 makes 15 and the
    // remaining rounds add nothing.
    for (int i = 0; i < 6; ++i) {
        world.stepSeconds(1.0);
        killAll();
    }
    world.step();
    EXPECT_EQ(master->TotalRobotsToSpawned, 15);
    world.stepSeconds(3.0);
    EXPECT_EQ(master->TotalRobotsToSpawned, 15);
    EXPECT_EQ(alive(), 0);
}

}  // namespace
