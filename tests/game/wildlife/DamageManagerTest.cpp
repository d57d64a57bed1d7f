/*
 * Follows damage from the hit to the saved profile. A hit lowers an animal's health at once, while
 * the kill itself is carried out on a later step, so the tests hit first, then step, then look. A
 * huntable kill raises the hunt count and saves it; a protected kill ends the level and saves the
 * count unchanged. The count is static and shared with the save file, so the fixture sets both to
 * 3 before each test.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Messages.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "game/core/DataCentre.h"
#include "game/level/GameMaster.h"
#include "game/wildlife/DamageManager.h"
#include "game/wildlife/InnocentDamageManager.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

/// A huntable and a protected animal with 100 hit points each, the level master, and the profile's hunt
/// count at 3 in the save.
class DamageTest : public test::ProfileFixture {
protected:
    DamageTest() {
        master = &world.make("GameMaster").addComponent<GameMaster>();
        huntable = &world.make("Stag");
        huntable->setTag("Animal");
        hunted = &huntable->addComponent<DamageManager>();
        // A child of the stag, so that a message sent upwards from it arrives at the DamageManager
        // on the parent.
        flesh = &world.make("Flank", huntable);
        flesh->setTag("flesh");
        prot = &world.make("Doe");
        prot->setTag("InnocentAnimal");
        prot->transform().setPosition({20, 0, 0});
        protectedHp = &prot->addComponent<InnocentDamageManager>();
        DataCentre::BirdHunted = 3;
        EXPECT_TRUE(DataCentre::Save());
        // Runs the animals' first frame here, so a test's own step after a hit is the one that
        // carries out the kill.
        world.step();
    }

    /// The hunt count as the save file holds it.
    static int savedHunted() {
        // Loading replaces the count in memory with the one on disk, so a test must check the live
        // value before it calls this.
        freshProcess();
        DataCentre::Load();
        return DataCentre::BirdHunted;
    }

    GameMaster* master = nullptr;
    SceneObject* huntable = nullptr;
    SceneObject* flesh = nullptr;
    SceneObject* prot = nullptr;
    DamageManager* hunted = nullptr;
    InnocentDamageManager* protectedHp = nullptr;
};

TEST_F(DamageTest, TwoBulletsInOneFrameKillOnceAndCountOnce) {
    // Bullets reach the animal from its flesh through the message.
    sendMessageUpwards(*flesh, "Damage", 60.0f);
    sendMessageUpwards(*flesh, "Damage", 60.0f);
    // Health is kept as a fraction of the 100 hit points: 1 - 0.6 - 0.6 = -0.2. The second bullet
    // still lowers it, yet must not cause a second kill.
    EXPECT_FLOAT_EQ(hunted->currenthealth, -0.2f);
    Ref<SceneObject> body = *huntable;
    EXPECT_TRUE(body) << "the kill waits for the animal's next frame";
    world.step();
    EXPECT_FALSE(body);
    // Extra frames give a repeated kill the chance to show up; the count must still go from 3 to 4
    // and no further.
    world.step(3);
    EXPECT_EQ(DataCentre::BirdHunted, 4);
    EXPECT_EQ(savedHunted(), 4);
    EXPECT_FALSE(master->isGAmeOver);
}

/// Two hits on a 100-point animal.
struct Survival {
    float first, second;
    bool dies;
};

class DamageAmount : public DamageTest, public ::testing::WithParamInterface<Survival> {};

TEST_P(DamageAmount, DiesAtExactlyItsHitPoints) {
    hunted->Damage(GetParam().first);
    hunted->Damage(GetParam().second);
    Ref<SceneObject> body = *huntable;
    world.step(2);
    EXPECT_EQ(!body, GetParam().dies);
    EXPECT_EQ(DataCentre::BirdHunted, GetParam().dies ? 4 : 3);
}

// The sums are 99.9, which leaves the animal alive, and exactly 100, which kills it.
INSTANTIATE_TEST_SUITE_P(Hits, DamageAmount,
                         ::testing::Values(Survival{49.9f, 50.0f, false}, Survival{50.0f, 50.0f, true}));

TEST_F(DamageTest, ProtectedKillFailsTheLevelWhileHuntableAnimalsRemain) {
    DataCentre::BirdHunted = 7;  // not saved: the kill's save must write what the profile holds
    sendMessage(*prot, "Damage", 100.0f);
    Ref<SceneObject> body = *prot;
    world.step();
    EXPECT_FALSE(body);
    // The stag is alive and active, so it is the protected kill that ends the level and not a lack
    // of animals to hunt.
    EXPECT_TRUE(master->isGAmeOver);
    EXPECT_TRUE(huntable->activeInHierarchy());
    EXPECT_EQ(DataCentre::BirdHunted, 7) << "a protected kill counts nothing";
    // The file held 3 from the fixture, so reading 7 proves that the kill wrote the profile.
    EXPECT_EQ(savedHunted(), 7) << "but the profile is saved";
}

TEST_F(DamageTest, DeathLeavesBodyAndEffectAndThrowsNearbyBodiesUpAndAway) {
    // The manager keeps only the address of a template and uses it on a later step, so the
    // templates must outlive the hit; static storage ensures that.
    static const Template corpse{"Corpse", [](Scene& s) -> SceneObject& { return s.createObject("Corpse"); }};
    static const Template puff{"Puff", [](Scene& s) -> SceneObject& { return s.createObject("Puff"); }};
    hunted->spawnobject = &corpse;
    hunted->explosion = &puff;
    huntable->transform().setPosition({0, 0, 5});
    // A turn of 1 radian makes the rotation check below meaningful, as a body created with the
    // default rotation would read 0.
    huntable->transform().setRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
    SceneObject& part = world.make("Part");
    // One metre to +X of the stag, which is why the push must give it velocity along +X as well as
    // upwards.
    part.transform().setPosition({1, 0, 5});
    part.addComponent<BoxCollider>().size = {0.3f, 0.3f, 0.3f};
    auto& rb = part.addComponent<Rigidbody>();
    // With gravity off, any vertical velocity comes from the push alone.
    rb.useGravity = false;
    SceneObject& far = world.make("Far");
    far.transform().setPosition({4, 0, 5});
    far.addComponent<BoxCollider>();
    auto& farRb = far.addComponent<Rigidbody>();
    farRb.useGravity = false;
    world.step();

    hunted->Damage(150.0f);
    world.step(2);
    SceneObject* body = world.scene().find("Corpse");
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(glm::distance(body->transform().position(), glm::vec3(0, 0, 5)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::angle(body->transform().rotation()), 1.0f, 1e-4f);
    ASSERT_NE(world.scene().find("Puff"), nullptr);
    EXPECT_GT(rb.velocity().x, 0.0f);
    EXPECT_GT(rb.velocity().y, 0.0f);
    EXPECT_EQ(farRb.velocity(), glm::vec3(0.0f)) << "4 m is beyond the 3 m push";
}

}  // namespace
