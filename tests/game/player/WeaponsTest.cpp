/*
 * Exercises the first-person weapons in two ways: on a complete hunter with chosen settings, and
 * as single firers or arrows shot at a box. The hunter tests write settings, make the hunter, wait
 * for the weapon to come out and then press by setting GameMaster's static flags, which take
 * effect as the engine steps. Ammunition, sounds, arrows in the scene and animator states tell
 * what the weapon did. The raycast and arrow tests need no hunter and read the result from
 * messages, impact marks, positions and velocities.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/OperationTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Find.h"
#include "engine/scene/Template.h"
#include "game/content/Hunter.h"
#include "game/content/Impacts.h"
#include "game/level/GameMaster.h"
#include "game/player/arrow.h"
#include "game/player/bow.h"
#include "game/player/machinegun.h"
#include "game/player/minigun.h"
#include "game/player/playercontroller.h"
#include "game/player/raycastfire.h"
#include "game/player/weaponselector.h"
#include "tests/support/TestEngine.h"

using namespace ww;
using namespace ww::test;

namespace {

/// The game's hunter on flat ground, with the settings store holding `settings` when it is made.
class ArmedHunter : public ::testing::Test {
protected:
    void SetUp() override {
        AnimationSystem::of(te.engine());
        // These flags are static and outlive a test, so they are cleared on both sides of it; one
        // left set would still fire or aim in the next test.
        GameMaster::isFiring = GameMaster::isZooming = GameMaster::isReloading = false;
        SceneObject& ground = te.make("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>().size = {200, 1, 200};
    }
    void TearDown() override {
        GameMaster::isFiring = GameMaster::isZooming = GameMaster::isReloading = false;
    }

    /// Makes the hunter with these settings and lets the current weapon come out.
    void spawn(const std::vector<std::pair<std::string, int>>& settings = {}) {
        for (const auto& [key, value] : settings)
            te.engine().settings().setInt(key, value);
        hunter = &instantiate(hunterTemplate(), {0, 0.05f, 0});
        selector = hunter->getComponent<weaponselector>();
        te.stepSeconds(1.5);
    }

    // The slot must hold a W. A base class such as FirstPersonWeapon also works, which lets one
    // test cover different weapons.
    template <class W>
    W& weapon(int slot) {
        return *selector->Weapons[slot]->getComponent<W>();
    }

    int arrowsInFlight() { return int(findObjectsOfType<arrow>().size()); }

    TestEngine te;
    SceneObject* hunter = nullptr;
    weaponselector* selector = nullptr;
};

struct LoadoutCase {
    const char* name;
    // Keys left out stay unset; with none at all the hunter owns just slot 0 and starts on it.
    std::vector<std::pair<std::string, int>> settings;
    int slot;
    std::vector<bool> owned;
    // Rounds expected both in the magazine and as its size, as a weapon starts full.
    int magazine;
};

class Loadout : public ArmedHunter, public ::testing::WithParamInterface<LoadoutCase> {};

TEST_P(Loadout, StartsOnTheChosenSlotWithTheUpgradedMagazine) {
    const LoadoutCase& c = GetParam();
    spawn(c.settings);
    EXPECT_EQ(selector->currentWeapon, c.slot);
    EXPECT_EQ(selector->HaveWeapons, c.owned);
    EXPECT_TRUE(selector->Weapons[c.slot]->activeSelf());
    const auto& w = weapon<FirstPersonWeapon>(c.slot);
    EXPECT_EQ(w.currentammo, c.magazine);
    EXPECT_EQ(w.clipSize, c.magazine);
}

// The crossbow's magazine grows with its stored level: 5 rounds at level 1, 15 at level 5.
INSTANTIATE_TEST_SUITE_P(
    Player, Loadout,
    ::testing::Values(LoadoutCase{"FreshInstall", {}, 0, {true, false, false, false}, 1},
                      LoadoutCase{"CrossbowLevel1",
                                  {{"CurrentWeapon", 1}, {"GunPurchased2", 1}, {"Gun2Bullet", 1}},
                                  1,
                                  {true, true, false, false},
                                  5},
                      LoadoutCase{"CrossbowLevel5",
                                  {{"CurrentWeapon", 1}, {"GunPurchased2", 1}, {"Gun2Bullet", 5}},
                                  1,
                                  {true, true, false, false},
                                  15},
                      // Level 6 leaves the crossbow's own magazine, the catalogue's 20.
                      LoadoutCase{"CrossbowLevel6",
                                  {{"CurrentWeapon", 1}, {"GunPurchased2", 1}, {"Gun2Bullet", 6}},
                                  1,
                                  {true, true, false, false},
                                  20},
                      // The shop's second tab hands over 2: the level starts on slot 2 even when not owned.
                      LoadoutCase{
                          "ShopSecondTab", {{"CurrentWeapon", 2}}, 2, {true, false, false, false}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArmedHunter, ReloadOfFiveRoundsFillsTheMagazineFromTheReserve) {
    // "CurrentWeapon" counts slots from 0, the purchase and bullet keys count guns from 1, so
    // "Gun3" belongs to slot 2.
    spawn({{"CurrentWeapon", 2}, {"GunPurchased3", 1}, {"Gun3Bullet", 7}});
    auto& gun = weapon<machinegun>(2);
    ASSERT_EQ(gun.clipSize, 20);
    gun.currentammo = 5;
    gun.ammo = 200;
    // One step with the flag up is enough to start the reload; it then runs on by itself and
    // blocks switching until it is done.
    GameMaster::isReloading = true;
    te.step(1);
    GameMaster::isReloading = false;
    EXPECT_TRUE(gun.isreloading);
    EXPECT_FALSE(selector->canswitch);
    te.stepSeconds(2.0);
    EXPECT_FALSE(gun.isreloading);
    EXPECT_EQ(gun.currentammo, 20);
    // The reserve pays for a whole magazine, not for the 15 missing rounds: 200 - 20 = 180. The
    // selector keeps the same count for the slot.
    EXPECT_EQ(gun.ammo, 180);
    EXPECT_EQ(selector->WeaponsAmmo[2], 180);
    EXPECT_TRUE(selector->canswitch);
}

TEST_F(ArmedHunter, EmptyGunClicksWithoutOverlapAndNeverFires) {
    spawn({{"CurrentWeapon", 2}, {"GunPurchased3", 1}, {"Gun3Bullet", 7}});
    auto& gun = weapon<machinegun>(2);
    // With the reserve empty too, no reload can refill the gun during the test.
    gun.currentammo = 0;
    gun.ammo = 0;
    GameMaster::isFiring = true;
    int clicksAtOnce = 0, framesClicking = 0;
    for (int frame = 0; frame < 120; ++frame) {
        te.step(1);
        int clicks = 0;
        for (const AudioSource::Voice& v : gun.audioSource->voices())
            clicks += v.clip == gun.emptySound;
        clicksAtOnce = std::max(clicksAtOnce, clicks);
        framesClicking += clicks > 0;
        ASSERT_FALSE(gun.audioSource->voices().size() > size_t(clicks)) << "something else sounds: a shot";
    }
    EXPECT_EQ(clicksAtOnce, 1);
    // The click has to be heard in more than half of the 120 frames, or the overlap check could
    // pass on a gun that stays almost silent.
    EXPECT_GT(framesClicking, 60);
    EXPECT_EQ(gun.currentammo, 0);
}

TEST_F(ArmedHunter, BowLoosesOnlyOnceTheDrawHasFinished) {
    spawn();
    auto& b = weapon<bow>(0);
    // Taken from the clip, so the waits below follow the animation's real length.
    const float draw = b.getComponent<AnimationPlayer>()->length(b.aimAnim);
    GameMaster::isFiring = true;
    te.stepSeconds(0.5);
    EXPECT_EQ(arrowsInFlight(), 0);  // not aimed
    GameMaster::isZooming = true;
    te.stepSeconds(draw * 0.8);
    EXPECT_EQ(arrowsInFlight(), 0);  // still drawing
    // 0.8 + 0.4 = 1.2 draws since the aim began, so the clip has ended. Fire has been held all
    // along and needs no new press.
    te.stepSeconds(draw * 0.4);
    EXPECT_EQ(arrowsInFlight(), 1);
    EXPECT_EQ(b.currentammo, 0);
}

TEST_F(ArmedHunter, BowCannotLooseAfterTheAimIsLetGo) {
    spawn();
    auto& b = weapon<bow>(0);
    GameMaster::isZooming = true;
    te.stepSeconds(1.0);
    // Without this the test could pass on a bow that was never ready.
    ASSERT_TRUE(b.canfire);
    GameMaster::isZooming = false;
    te.stepSeconds(1.0);
    EXPECT_FALSE(b.canfire);
    GameMaster::isFiring = true;
    te.stepSeconds(0.5);
    EXPECT_EQ(arrowsInFlight(), 0);
}

TEST_F(ArmedHunter, RunningNeitherAimsNorFiresTheGuns) {
    spawn({{"CurrentWeapon", 2}, {"GunPurchased3", 1}, {"Gun3Bullet", 7}});
    auto& gun = weapon<machinegun>(2);
    te.engine().virtualInput().setAxis("Vertical", 1.0f);
    GameMaster::isZooming = true;
    GameMaster::isFiring = true;
    te.stepSeconds(1.0);
    // No step follows, so the checks below still see the running state.
    te.engine().virtualInput().setAxis("Vertical", 0.0f);
    EXPECT_TRUE(hunter->getComponent<playercontroller>()->running);
    EXPECT_FALSE(gun.isaiming);
    EXPECT_EQ(gun.currentammo, gun.clipSize);
}

TEST_F(ArmedHunter, RunTiltPlaysOnlyWhileRunning) {
    spawn({{"CurrentWeapon", 2}, {"GunPurchased3", 1}});
    SceneObject& gun = *selector->Weapons[2];
    const auto* tilt = gun.getComponent<Animator>();
    const Transform& part = gun.findChild("Model/Tilt")->transform();
    // The angle of the whole rotation, whatever its axis, read anew at each call.
    auto tilted = [&] { return glm::degrees(glm::angle(part.localRotation())); };
    VirtualInput& input = te.engine().virtualInput();
    input.setAxis("Vertical", 0.8f);  // a walk
    te.stepSeconds(1.0);
    EXPECT_TRUE(tilt->isInState("steady"));
    EXPECT_LT(tilted(), 0.5f);
    input.setAxis("Vertical", 1.0f);
    te.stepSeconds(1.0);
    EXPECT_TRUE(tilt->isInState("runtilt"));
    EXPECT_GT(tilted(), 20.0f);
    input.setAxis("Vertical", 0.0f);
    te.stepSeconds(1.0);
    EXPECT_TRUE(tilt->isInState("steady"));
    EXPECT_LT(tilted(), 0.5f);
}

TEST_F(ArmedHunter, SpinningGunFiresOnlyAboveASpinOf500) {
    spawn({{"CurrentWeapon", 3}, {"GunPurchased4", 1}, {"Gun4Bullet", 7}});
    auto& gun = weapon<minigun>(3);
    // No reserve, so a reload cannot refill the magazine and hide the shots counted below.
    gun.ammo = 0;
    GameMaster::isFiring = true;
    te.stepSeconds(1.0);
    EXPECT_EQ(gun.currentammo, 20);  // no spin without the zoom flag
    GameMaster::isZooming = true;
    // Rounds in the magazine before the first shot; fire stays held from here to the end.
    const int fired = gun.currentammo;
    ASSERT_TRUE(te.stepUntil([&] { return gun.currentammo < fired; }, 600));
    EXPECT_GE(gun.wantedspeed, 500.0f);
    GameMaster::isZooming = false;
    // Fire is still held while the spin runs down, so it is not a released trigger that stops the
    // shots.
    ASSERT_TRUE(te.stepUntil([&] { return gun.wantedspeed < 500.0f; }, 600));
    // Two more steps let a shot already under way be counted before the magazine is read.
    te.step(2);
    const int left = gun.currentammo;
    te.stepSeconds(0.5);
    EXPECT_EQ(gun.currentammo, left);
}

/// Records the messages a target hears, and whether a blood mark existed when it heard "hitvector".
class HitRecorder : public Component {
public:
    std::vector<std::string> heard;
    bool bloodBeforeHitvector = false;

    void Damage(float) { heard.push_back("Damage"); }
    void hitvector(glm::vec3) {
        heard.push_back("hitvector");
        // Looks at the scene at the moment of the message, because the order cannot be told later:
        // after the shot the mark exists either way.
        bloodBeforeHitvector = findObject("ImpactBlood") != nullptr;
    }
    const OperationTable* operations() const override {
        static const OperationTable table = OperationTable(Component::operations())
                                                .add("Damage", &HitRecorder::Damage)
                                                .add("hitvector", &HitRecorder::hitvector);
        return &table;
    }
};

TEST(Raycastfire, FleshHearsDamageAndHitvectorBeforeTheBloodAndItsParentsToo) {
    TestEngine te;
    SceneObject& animal = te.make("Deer");
    animal.transform().setPosition({0, 1, -5});
    // Sits on the parent, which has no collider, so what it hears must have come up from the hit
    // box.
    auto& parentLog = animal.addComponent<HitRecorder>();
    SceneObject& hitbox = te.make("Flank", &animal);
    hitbox.setTag("flesh");
    hitbox.addComponent<BoxCollider>().size = {1, 1, 1};
    auto& log = hitbox.addComponent<HitRecorder>();
    SceneObject& gun = te.make("Firer");
    gun.transform().setPosition({0, 1, 0});
    auto& firer = gun.addComponent<raycastfire>();
    // No spread, so the shot goes straight along -Z into the box.
    firer.inaccuracy = 0.0f;
    firer.impactblood = &Impacts::blood();
    te.step(1);
    firer.firebullet();
    // Exactly one of each, in this order; a second hit or a swapped pair would fail.
    EXPECT_EQ(log.heard, (std::vector<std::string>{"Damage", "hitvector"}));
    EXPECT_EQ(parentLog.heard, log.heard);
    EXPECT_FALSE(log.bloodBeforeHitvector);
    SceneObject* blood = findObject("ImpactBlood");
    ASSERT_NE(blood, nullptr);
    EXPECT_EQ(blood->parent(), nullptr);  // blood is left where it fell, not carried by the hit box
}

TEST(Raycastfire, SurfaceMarksSitOnTheHitColliderAndPushItsBody) {
    TestEngine te;
    SceneObject& crate = te.make("Crate");
    crate.setTag("wood");
    crate.transform().setPosition({0, 1, -5});
    crate.addComponent<BoxCollider>().size = {1, 1, 1};
    auto& body = crate.addComponent<Rigidbody>();
    body.useGravity = false;
    SceneObject& gun = te.make("Firer");
    gun.transform().setPosition({0, 1, 0});
    auto& firer = gun.addComponent<raycastfire>();
    firer.inaccuracy = 0.0f;
    firer.impactwood = &Impacts::wood();
    te.step(1);
    firer.firebullet();
    SceneObject* mark = findObject("Crate/ImpactWood");
    ASSERT_NE(mark, nullptr);
    // The crate's near face: its centre at -5 plus half its depth of 1.
    EXPECT_NEAR(mark->transform().position().z, -4.5f, 0.01f);
    EXPECT_NEAR(mark->transform().up().z, 1.0f, 1e-3f);  // lying on the face towards the shot
    // The push is read from the velocity after physics has stepped.
    te.step(2);
    EXPECT_LT(body.velocity().z, 0.0f);  // pushed along the shot
}

struct ArrowCase {
    const char* name;
    const char* tag;
    // Whether the arrow is gone after the hit; it also decides if one message is expected or none.
    bool vanishes;
};

class ArrowHit : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowHit, VanishesInAnAnimalAndStaysInAnythingElse) {
    TestEngine te;
    SceneObject& target = te.make("Target");
    target.setTag(GetParam().tag);
    // The near face is at -7.5, half a metre before the limit checked below.
    target.transform().setPosition({0, 1, -8});
    target.addComponent<BoxCollider>().size = {2, 2, 1};
    auto& log = target.addComponent<HitRecorder>();
    SceneObject& shaft = te.make("Arrow");
    shaft.transform().setPosition({0, 1, 0});
    shaft.addComponent<BoxCollider>().size = {0.03f, 0.03f, 0.3f};
    shaft.addComponent<Rigidbody>().mass = 0.5f;
    // Nothing else here gives the arrow speed: the component launches it along -Z by itself.
    shaft.addComponent<arrow>();
    // Reads as empty once the arrow is destroyed, which the plain reference could not tell.
    Ref<SceneObject> flying = shaft;
    te.stepSeconds(1.5);
    EXPECT_EQ(!flying, GetParam().vanishes);
    EXPECT_EQ(log.heard.size(), GetParam().vanishes ? 1u : 0u);
    if (flying) {
        EXPECT_GT(flying->transform().position().z, -8.0f);  // stuck in front of it, not through it
    }
}

INSTANTIATE_TEST_SUITE_P(Player, ArrowHit,
                         ::testing::Values(ArrowCase{"Animal", "Animal", true},
                                           ArrowCase{"Protected", "InnocentAnimal", true},
                                           ArrowCase{"Ground", "Untagged", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
