/*
 * Puts a SoldierAI animal, a hunter and a GameMaster on flat ground and checks how the animal
 * notices, chases, attacks, loses and ignores the hunter, and how it patrols. Tests move the
 * hunter or set the AI's public fields, step the engine, then read StateOfSoldier, PlayerFound and
 * the agent. The band and attack tests set PlayerFound themselves, so they do not depend on sight;
 * the field of view, wall and sphere tests let the animal find him. GameMaster::isFiring is shared
 * by the whole process and is reset after each test.
 */
#include <gtest/gtest.h>

#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/SphereCollider.h"
#include "game/level/GameMaster.h"
#include "game/player/playercontroller.h"
#include "game/wildlife/DamageManager.h"
#include "game/wildlife/InnocentAI.h"
#include "game/wildlife/SoldierAI.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// A huntable animal at the origin facing -Z with a 20 m sight sphere and its eyes 1.5 m up, the hunter's
/// capsule on the sight layer (10) standing on flat ground, and a level master with no way points.
class SoldierTest : public ::testing::Test {
protected:
    static constexpr int kSightLayer = 12;

    SoldierTest() {
        SceneObject& ground = te.make("Ground");
        // The box is 1 m thick, so its centre at -0.5 puts the upper face at height 0.
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>().size = {200, 1, 200};
        master = &te.make("GameMaster").addComponent<GameMaster>();

        hunter = &te.make("Hunter");
        hunter->setTag("Player");
        hunter->setLayer(10);
        auto& capsule = hunter->addComponent<CharacterCapsule>();
        capsule.height = 1.8f;
        capsule.radius = 0.4f;
        // Half the height of 1.8, which puts the capsule's foot at the object's own position.
        capsule.center = {0, 0.9f, 0};
        body = &hunter->addComponent<playercontroller>();
        // 30 m is outside the 20 m sphere, so the step that ends this constructor leaves him
        // unnoticed.
        placeHunter({0, 0, 30});

        animal = &te.make("Stag");
        animal->setTag("Animal");
        animal->setLayer(kSightLayer);
        auto& sphere = animal->addComponent<SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = 20.0f;
        agent = &animal->addComponent<NavAgent>();
        hp = &animal->addComponent<DamageManager>();
        SceneObject& eyes = te.make("Head", animal);
        eyes.transform().setLocalPosition({0, 1.5f, -0.5f});
        ai = &animal->addComponent<SoldierAI>();
        ai->nav = *agent;
        ai->head = eyes;
        te.step();
    }

    // The flag is static and outlives the fixture; left true, it would let the animal in a later
    // test notice a hunter behind it.
    ~SoldierTest() override { GameMaster::isFiring = false; }

    void placeHunter(glm::vec3 at) { hunter->transform().setPosition(at); }

    test::TestEngine te;
    GameMaster* master = nullptr;
    SceneObject* hunter = nullptr;
    playercontroller* body = nullptr;
    SceneObject* animal = nullptr;
    NavAgent* agent = nullptr;
    DamageManager* hp = nullptr;
    SoldierAI* ai = nullptr;
};

/// A noticed hunter at `distance` in front of an animal in state `before`.
struct Band {
    float distance;
    int before;
    int after;
};

class SoldierBands : public SoldierTest, public ::testing::WithParamInterface<Band> {};

TEST_P(SoldierBands, RunsInTheBandStandsCloseAndKeepsItsStateBetween) {
    // The animal faces -Z, so a negative z puts the hunter in front of it.
    placeHunter({0, 0, -GetParam().distance});
    ai->PlayerFound = true;
    ai->StateOfSoldier = GetParam().before;
    te.step();
    EXPECT_EQ(ai->StateOfSoldier, GetParam().after);
    // State 4 is the standing one: the agent must be stopped in it and free to move in states 1, 2
    // and 3.
    EXPECT_EQ(agent->isStopped(), GetParam().after == 4);
}

// 14 m and 11 m lead to state 2 and 8 m to state 4. At 9.5 m, between the two bands, each of the
// four states survives, so an animal near a limit does not switch to and fro; at 16 m state 3 is
// kept too.
INSTANTIATE_TEST_SUITE_P(Distances, SoldierBands,
                         ::testing::Values(Band{14.0f, 1, 2}, Band{11.0f, 4, 2}, Band{8.0f, 2, 4},
                                           Band{9.5f, 2, 2}, Band{9.5f, 3, 3}, Band{9.5f, 4, 4},
                                           Band{9.5f, 1, 1}, Band{16.0f, 3, 3}));

/// Hit points a hunter standing at `distance` loses to a second of attack at 60 frames a second.
struct Reach {
    float distance;
    float lost;
};

class SoldierAttack : public SoldierTest, public ::testing::WithParamInterface<Reach> {};

TEST_P(SoldierAttack, WoundsFivePointsAFrameWithinFourMetres) {
    placeHunter({0, 0, -GetParam().distance});
    ai->PlayerFound = true;
    te.step();  // the first frame stands it
    // Read after the first frame, so the loss covers exactly the 60 frames that follow: 60 times 5
    // is 300 at 3.9 m. At 4.0 m nothing is lost, so the limit itself is out of reach.
    const float before = body->hitpoints;
    te.step(60);
    EXPECT_EQ(ai->StateOfSoldier, 4);
    EXPECT_NEAR(before - body->hitpoints, GetParam().lost, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Reaches, SoldierAttack, ::testing::Values(Reach{3.9f, 300.0f}, Reach{4.0f, 0.0f}));

TEST_F(SoldierTest, HunterBehindIsUnnoticedUntilHeFires) {
    // He is about 6.1 m away, well inside the sphere, so only the angle hides him: 220 degrees of
    // view reach 110 to each side.
    placeHunter({1, 0, 6});  // about 170 degrees off its nose
    te.step(10);
    EXPECT_FALSE(ai->PlayerFound);
    EXPECT_FLOAT_EQ(ai->fieldOfViewAngle, 220.0f);
    GameMaster::isFiring = true;
    te.step(3);
    EXPECT_TRUE(ai->PlayerFound);
    EXPECT_FLOAT_EQ(ai->fieldOfViewAngle, 360.0f);
}

/// Whether a wall on layer 0 between the eyes and the hunter hides him with `mask`.
struct Wall {
    uint32_t mask;
    bool noticed;
};

class SoldierWall : public SoldierTest, public ::testing::WithParamInterface<Wall> {};

TEST_P(SoldierWall, BlocksSightOnlyWhenItsLayerIsInTheMask) {
    SceneObject& wall = te.make("Wall");
    // The wall reaches from the ground to 3 m and stands halfway to the hunter, across the line
    // from the eyes at 1.5 m.
    wall.transform().setPosition({0, 1.5f, -5});
    wall.addComponent<BoxCollider>().size = {4, 3, 0.3f};
    // Bit 10 is the hunter's layer and bit 0 the wall's. Without bit 0 the sight ray passes
    // through the wall and meets the hunter.
    ai->layermask = GetParam().mask;
    placeHunter({0, 0, -10});
    te.step(5);
    EXPECT_EQ(ai->PlayerFound, GetParam().noticed);
}

INSTANTIATE_TEST_SUITE_P(Masks, SoldierWall,
                         ::testing::Values(Wall{1u << 10, true}, Wall{(1u << 10) | 1u, false}));

TEST_F(SoldierTest, StaysNoticedAnywhereInsideTheSphereUntilHeLeavesIt) {
    placeHunter({0, 0, -12});
    te.step(3);
    ASSERT_TRUE(ai->PlayerFound);
    // About 18 m away and almost straight behind: too far round to be noticed afresh, yet he stays
    // noticed.
    placeHunter({1, 0, 18});  // behind it, still inside
    te.step(5);
    EXPECT_TRUE(ai->PlayerFound);
    placeHunter({0, 0, 25});
    te.step(3);
    EXPECT_FALSE(ai->PlayerFound);
    EXPECT_EQ(ai->StateOfSoldier, 1);
}

TEST_F(SoldierTest, ShotBeforeNoticingItIsBackOnPatrolNextFrame) {
    // The state changes inside this call, before any frame runs. 30 points take health to 0.7, so
    // health is a fraction of 100 points.
    hp->Damage(30.0f);
    EXPECT_EQ(ai->StateOfSoldier, 3);
    te.step();
    EXPECT_EQ(ai->StateOfSoldier, 1);
    EXPECT_FLOAT_EQ(ai->health, 0.7f);
}

TEST_F(SoldierTest, PatrolDrawsTheNextWayPointOnlyOnceWithinReachOnTheLevel) {
    // Way point 0 is 1.9 m away on the level but 10 m up: heights do not count.
    master->wayPoints = {{1.9f, 10.0f, 0.0f}, {50.0f, 0.0f, 0.0f}};
    // Reaching point 0 shows as the agent being sent to point 1. The wait ends after 100 steps at
    // the latest, and the assertion then fails.
    ASSERT_TRUE(te.stepUntil([&] { return agent->destination() == master->wayPoints[1]; }, 100));
    EXPECT_EQ(ai->curWaypoint, 1);
    EXPECT_FLOAT_EQ(agent->speed, ai->patrolSpeed);

    // Together with the 1.9 m above, this sets the reach between 1.9 m and 2.1 m.
    master->wayPoints[0] = {2.1f, 0.0f, 0.0f};
    ai->curWaypoint = 0;
    te.step(30);
    EXPECT_EQ(ai->curWaypoint, 0) << "2.1 m is not yet reached";
    EXPECT_EQ(agent->destination(), master->wayPoints[0]);
}

TEST_F(SoldierTest, ProtectedAnimalPatrolsFromTheStart) {
    SceneObject& doe = te.make("Doe");
    auto& doeAgent = doe.addComponent<NavAgent>();
    auto& innocent = doe.addComponent<InnocentAI>();
    innocent.nav = doeAgent;
    // Set before the doe's first frame, which must already send it to this point.
    master->wayPoints = {{30.0f, 0.0f, 0.0f}};
    te.step();
    EXPECT_EQ(innocent.StateOfSoldier, 1);
    EXPECT_EQ(doeAgent.destination(), master->wayPoints[0]);
}

}  // namespace
