/*
 * Runs the animal templates in a small world of flat ground, a navigation mesh and a level master.
 * One group of tests repeats for seven kinds of animal: being shot, walking, turning, flinching
 * and sounding. Others cover the stag that notices a hunter, the boar's charge and wandering, the
 * choice of animals per forest and the health bar over a stag. Tests place way points, a gun or a
 * hunter, step the world, and then read animator states, positions and the static hunt counters.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Messages.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/Animals.h"
#include "game/content/Hunter.h"
#include "game/content/HunterWeapons.h"
#include "game/core/DataCentre.h"
#include "game/level/GameMaster.h"
#include "game/player/playercontroller.h"
#include "game/player/raycastfire.h"
#include "game/wildlife/AnimalVoice.h"
#include "game/wildlife/HealthBar.h"
#include "game/wildlife/SoldierAI.h"
#include "game/wildlife/creeper.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

struct Kind {
    // Names the test case and, with "Body" added, the dead body the animal is expected to leave in
    // the scene.
    const char* name;
    const Template& (*make)();
    bool huntable;
};

void PrintTo(const Kind& k, std::ostream* os) {
    *os << k.name;
}

/// Whether `clip` is there and reaches a fair loudness somewhere.
bool loud(const AudioClipPtr& clip) {
    if (!clip)
        return false;
    // The peak is the largest distance from zero in either direction, so samples from -0.4 to 0.2
    // give 0.4 and pass. A clip without samples stays at 0 and fails.
    float peak = 0.0f;
    for (float v : clip->samples())
        peak = std::max(peak, std::abs(v));
    return peak > 0.3f;
}

const Kind kKinds[] = {{"RedStag", &Animals::redStag, true},   {"BullElk", &Animals::bullElk, true},
                       {"GreyWolf", &Animals::greyWolf, true}, {"Doe", &Animals::doe, false},
                       {"Fawn", &Animals::fawn, false},        {"CowElk", &Animals::cowElk, false},
                       {"Calf", &Animals::calf, false}};

/// Flat ground 100 m wide with its top at y = 0, baked into a navigation mesh on first use, and a level
/// master.
class AnimalWorld : public test::ProfileFixture {
protected:
    AnimalWorld() {
        SceneObject& ground = world.make("Ground");
        // The box is 1 m high and centred on its object, so half a metre down puts its top at y =
        // 0.
        ground.transform().setPosition({0, -0.5f, 0});
        auto& box = ground.addComponent<BoxCollider>();
        box.size = {100, 1, 100};
        box.navigationStatic = true;
        master = &world.make("GameMaster").addComponent<GameMaster>();
    }

    // The flag is static and would carry over into the next test.
    ~AnimalWorld() override { GameMaster::isFiring = false; }

    /// A hunter's gun with the mask his guns use, at eye height 3 m off the flank of `animal` (standing at
    /// x = 0), aimed at it, one step later.
    raycastfire& gunAt(SceneObject& animal) {
        SceneObject& gun = world.make("Gun");
        const glm::vec3 at = animal.transform().position();
        gun.transform().setPosition({3, 0.9f * animal.findChild("Body")->transform().position().y, at.z});
        // The target has the gun's own height, so the shot runs level along -x into the flank.
        gun.transform().lookAt({0, gun.transform().position().y, at.z});
        auto& ray = gun.addComponent<raycastfire>();
        // Leaves out the hunter's own body, his first-person model and debris, so none of these
        // can stop the bullet.
        ray.mask = ~(LayerMask::of(HunterLayers::Body) | LayerMask::of(HunterLayers::FirstPerson) |
                     LayerMask::of(kDebrisLayer));
        // No spread and heavy damage make the outcome certain: one bullet hits where the gun
        // points and kills.
        ray.inaccuracy = 0.0f;
        ray.damage = 200.0f;
        world.step();
        return ray;
    }

    GameMaster* master = nullptr;
};

class AnimalKinds : public AnimalWorld, public ::testing::WithParamInterface<Kind> {};

TEST_P(AnimalKinds, DiesToTheHuntersBulletsOnItsFleshAndCountsOnlyWhenHuntable) {
    SceneObject& animal = instantiate(GetParam().make(), {0, 0, -10});
    EXPECT_EQ(animal.tag(), GetParam().huntable ? "Animal" : "InnocentAnimal");
    raycastfire& ray = gunAt(animal);
    // The reference `animal` dangles once the animal is destroyed, so the test asks this Ref,
    // which then turns false.
    Ref<SceneObject> alive = animal;
    // The counter is static, so it is cleared before the shot. A huntable kill must raise it to 1,
    // and a protected one must leave it at 0 and end the game.
    DataCentre::BirdHunted = 0;
    ray.firebullet();
    world.step(2);
    EXPECT_FALSE(alive);
    EXPECT_EQ(DataCentre::BirdHunted, GetParam().huntable ? 1 : 0);
    EXPECT_EQ(master->isGAmeOver, !GetParam().huntable);
    EXPECT_NE(world.scene().find(std::string(GetParam().name) + "Body"), nullptr)
        << "the dead body lies there";
}

TEST_P(AnimalKinds, WalksToItsWayPointOnTheGroundWithTheWalkInStepWithItsSpeed) {
    // The way point is set before the animal exists, so it is there when the animal first looks
    // for one.
    master->wayPoints = {{0, 0, -30}};
    SceneObject& animal = instantiate(GetParam().make(), {0, 0, 0});
    world.stepSeconds(4.0);  // the protected ones start after 2 s
    const glm::vec3 at = animal.transform().position();
    EXPECT_LT(at.z, -1.5f);
    EXPECT_NEAR(at.y, 0.0f, 0.05f);
    // A dot product above 0.9 allows about 26 degrees between the facing and the direction of the
    // way point.
    EXPECT_GT(glm::dot(animal.transform().forward(), glm::vec3(0, 0, -1)), 0.9f) << "it faces where it walks";
    auto* controller = animal.getComponent<Animator>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->isInState("walk"));
    // The animator's speed must match the agent's real velocity, or the feet would slide over the
    // ground.
    EXPECT_NEAR(controller->getFloat("speed"), glm::length(animal.getComponent<NavAgent>()->velocity()),
                0.05f);
}

TEST_P(AnimalKinds, StepsRoundOnTheSpotWhenItsWayPointIsBehindIt) {
    master->wayPoints = {{0, 0, -30}};
    SceneObject& animal = instantiate(GetParam().make(), {0, 0, 0});
    world.stepSeconds(4.0);
    // By now the animal is walking towards -z, so moving the way point to +z puts it directly
    // behind.
    master->wayPoints = {{0, 0, 30}};
    auto* controller = animal.getComponent<Animator>();
    bool steppedRound = false;
    // The turn is a passing state, so each frame is checked, for at most 120, instead of looking
    // once at a guessed moment.
    for (int frame = 0; frame < 120 && !steppedRound; ++frame) {
        world.step();
        steppedRound = controller->isInState("turn");
    }
    EXPECT_TRUE(steppedRound) << "it turned back in " << controller->currentState();
    world.stepSeconds(3.0);
    EXPECT_GT(glm::dot(animal.transform().forward(), glm::vec3(0, 0, 1)), 0.9f) << "it walks the new way";
    EXPECT_TRUE(controller->isInState("walk")) << controller->currentState();
}

TEST_P(AnimalKinds, FlinchesWhenShotAndWalksOn) {
    master->wayPoints = {{0, 0, -30}};
    SceneObject& animal = instantiate(GetParam().make(), {0, 0, 0});
    world.stepSeconds(3.0);
    auto* controller = animal.getComponent<Animator>();
    // The message starts at the body and climbs to the parent that handles it, as a hit on the
    // flesh would. Ten points hurt the animal without killing it.
    sendMessageUpwards(*animal.findChild("Body"), "Damage", 10.0f);
    world.step(10);  // past the short blend into the flinch
    EXPECT_TRUE(controller->isInState("getHit")) << controller->currentState();
    // The flinch has to end by itself and lead back to walking, with no new order from the test.
    world.stepSeconds(2.0);
    EXPECT_TRUE(controller->isInState("walk")) << controller->currentState();
}

TEST_P(AnimalKinds, CallsAndStepsWithSoundsOfItsOwn) {
    SceneObject& animal = instantiate(GetParam().make(), {0, 0, 0});
    auto* voice = animal.getComponent<AnimalVoice>();
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(loud(voice->call)) << "a call a hunter can hear";
    EXPECT_TRUE(loud(voice->steps)) << "footfalls a hunter can hear";
    EXPECT_TRUE(voice->stepSource && voice->voiceSource);
}

// Seven kinds and five tests give 35 cases. The kind's name becomes part of the test name, so it
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Hunt, AnimalKinds, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimalWorld, HuntableAnimalNoticesTheHunterOnHisLayerAndComesAtHim) {
    SceneObject& hunter = world.make("Hunter");
    hunter.setTag("Player");
    // The animal must find the hunter by tag and on the layer his real body uses, so both are set.
    // The capsule's centre at half its height of 1.8 m stands him on the ground.
    hunter.setLayer(HunterLayers::Body);
    auto& capsule = hunter.addComponent<CharacterCapsule>();
    capsule.height = 1.8f;
    capsule.radius = 0.4f;
    capsule.center = {0, 0.9f, 0};
    hunter.transform().setPosition({0, 0, -12.5f});
    SceneObject& stag = instantiate(Animals::redStag());
    world.step(3);
    auto* ai = stag.getComponent<SoldierAI>();
    EXPECT_TRUE(ai->PlayerFound);
    EXPECT_EQ(ai->StateOfSoldier, 2);
    world.stepSeconds(2.0);
    // The stag starts at z = 0 and the hunter is at z = -12.5, so a falling z means that it closes
    // in.
    EXPECT_LT(stag.transform().position().z, -1.0f);
}

TEST_F(AnimalWorld, BoarChargesTheHunterOnTheMeshAndItsLungeStrikesHimForFifty) {
    SceneObject& hunter = world.make("Hunter");
    hunter.setTag("Player");
    auto& body = hunter.addComponent<playercontroller>();
    body.hitpoints = 100.0f;
    hunter.transform().setPosition({0, 0, -10});
    SceneObject& boar = instantiate(Animals::boar());
    auto* controller = boar.getComponent<Animator>();
    // Each wait gives up after its limit of frames, and ASSERT then ends the test, since the later
    // checks make sense only once the boar has charged and struck.
    ASSERT_TRUE(world.stepUntil([&] { return controller->isInState("run"); }, 120)) << "it charges";
    ASSERT_TRUE(world.stepUntil([&] { return body.hitpoints < 100.0f; }, 300)) << "and strikes";
    // The wait stops at the first loss of health, so 50 left of 100 is the work of a single blow.
    EXPECT_FLOAT_EQ(body.hitpoints, 50.0f) << "one blow";
    EXPECT_TRUE(controller->isInState("attack"));
    const float apart = glm::distance(boar.transform().position(), hunter.transform().position());
    // The distance is bounded on both sides: near enough for the blow to count, yet not so near
    // that the models overlap.
    EXPECT_LT(apart, boar.getComponent<creeper>()->attackdistance);
    EXPECT_GT(apart, 1.2f) << "its snout at him, not its body in him";
}

TEST_F(AnimalWorld, BoarWandersToPointsOnTheMeshWithinItsRadius) {
    SceneObject& boar = instantiate(Animals::boar(), {0, 0, 0});
    auto* ai = boar.getComponent<creeper>();
    auto* agent = boar.getComponent<NavAgent>();
    for (int pick = 0; pick < 3; ++pick) {
        // Waiting one full `wanderTimer` per round gives the boar time to choose a new
        // destination. The distance is measured from `startposition`, not from where it stands, so
        // successive picks cannot drift away.
        world.stepSeconds(ai->wanderTimer);
        const glm::vec3 to = agent->destination();
        EXPECT_LE(glm::distance(to, ai->startposition), ai->wanderRadius + 0.01f);
        EXPECT_NEAR(to.y, 0.0f, 0.3f) << "on the mesh over the ground";
    }
    EXPECT_GT(glm::distance(boar.transform().position(), glm::vec3(0.0f)), 1.0f) << "and walks there";
}

TEST_F(AnimalWorld, BoarDiesToTheHuntersBulletOnItsFleshAndCountsForNothing) {
    SceneObject& boar = instantiate(Animals::boar(), {0, 0, -10});
    raycastfire& ray = gunAt(boar);
    Ref<SceneObject> alive = boar;
    DataCentre::BirdHunted = 0;
    ray.firebullet();
    world.step(2);
    EXPECT_FALSE(alive);
    EXPECT_NE(world.scene().find("BoarBody"), nullptr);
    // Unlike the other kinds, a dead boar neither raises the hunt count nor ends the game.
    EXPECT_EQ(DataCentre::BirdHunted, 0);
    EXPECT_FALSE(master->isGAmeOver);
}

TEST_F(AnimalWorld, BoarGruntsAndSquealsWithSoundsOfItsOwn) {
    SceneObject& boar = instantiate(Animals::boar());
    auto* ai = boar.getComponent<creeper>();
    ASSERT_GE(ai->hurtSounds.size(), 2u);
    for (const AudioClipPtr& clip : ai->hurtSounds)
        EXPECT_TRUE(loud(clip));
    EXPECT_TRUE(loud(boar.getComponent<AnimalVoice>()->call));
    EXPECT_TRUE(ai->myaudio && ai->agent && ai->animator);
}

TEST_F(AnimalWorld, EachForestHasOneHuntableAndTwoProtectedTemplates) {
    for (int forest = 1; forest <= 3; ++forest) {
        EXPECT_EQ(Animals::huntableIn(forest).size(), 1u);
        EXPECT_EQ(Animals::protectedIn(forest).size(), 2u);
    }
    // Addresses are compared, so each template function must return the same object on every call.
    EXPECT_EQ(Animals::huntableIn(1).front(), &Animals::redStag());
    EXPECT_EQ(Animals::huntableIn(2).front(), &Animals::bullElk());
    EXPECT_EQ(Animals::huntableIn(3).front(), &Animals::greyWolf());
    EXPECT_EQ(Animals::protectedIn(2).front(), &Animals::cowElk());
    // Forests are numbered 1 to 3, and a number beyond them gives an empty list instead of an
    // error.
    EXPECT_TRUE(Animals::huntableIn(4).empty());
}

}  // namespace

namespace {

/// The main camera at eye height 20 m south of a huntable stag, looking north at it.
class HealthBarTest : public AnimalWorld {
protected:
    HealthBarTest() {
        SceneObject& eye = world.make("Main Camera");
        eye.setTag("MainCamera");
        camera = &eye.addComponent<Camera>();
        eye.transform().setPosition({0, 1.6f, 20});
        stag = &instantiate(Animals::redStag());
        bar = stag->getComponent<HealthBar>();
        // One step lets the bar take its place over the stag before a test reads it.
        world.step();
    }

    Camera* camera = nullptr;
    SceneObject* stag = nullptr;
    HealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, FloatsAboveTheAnimalWhereTheCameraSeesItAndShowsItsHealth) {
    ASSERT_NE(bar, nullptr);
    SceneObject& widget = bar->bar->sceneObject();
    ASSERT_TRUE(widget.activeSelf());
    const glm::vec3 seen = camera->worldToScreenPoint(bar->anchor->transform().position());
    // The bar is placed in units of a 1280 x 720 reference screen, while the camera reports real
    // pixels. On a 1920 x 1080 target the scale is 1.5, so a bar at 400 must match a point at 600.
    // Taking the smaller ratio keeps this right for other screen shapes.
    const float scale = std::min(camera->targetSize().x / 1280.0f, camera->targetSize().y / 720.0f);
    EXPECT_NEAR(bar->bar->anchoredPosition.x * scale, seen.x, 1.0f);
    EXPECT_NEAR(bar->bar->anchoredPosition.y * scale, seen.y, 1.0f);
    // Screen y grows downwards, so the smaller value is the higher point.
    EXPECT_LT(seen.y, camera->worldToScreenPoint(stag->findChild("Body")->transform().position()).y)
        << "above the body on screen";
    sendMessageUpwards(*stag->findChild("Body"), "Damage", 25.0f);
    world.step();
    // A loss of 25 leaves the bar at 0.75, which puts the stag's full health at 100.
    EXPECT_FLOAT_EQ(stag->getComponent<SoldierAI>()->healthbar->fillAmount(), 0.75f);
    for (Image* image : widget.getComponentsInChildren<Image>())
        EXPECT_FALSE(image->raycastTarget) << "the bar never takes a touch meant for the controls";
}

TEST_F(HealthBarTest, HiddenBehindTheCameraOffTheScreenBehindCoverAndFarAway) {
    // The camera turns its back on the stag. Each reason for hiding is tested alone, and the view
    // is put right again before the next.
    camera->sceneObject().transform().setEulerAngles({0, 180, 0});
    world.step();
    EXPECT_FALSE(bar->bar->sceneObject().activeSelf());
    camera->sceneObject().transform().setEulerAngles({0, 70, 0});  // the stag ahead but off to the side
    world.step();
    EXPECT_FALSE(bar->bar->sceneObject().activeSelf());
    camera->sceneObject().transform().setEulerAngles({0, 0, 0});
    camera->sceneObject().transform().setPosition({0, 1.6f, 60});
    world.step();
    EXPECT_FALSE(bar->bar->sceneObject().activeSelf());
    // The bar must come back here. That proves the hiding is not permanent and that the trunk is
    // what hides it next.
    camera->sceneObject().transform().setPosition({0, 1.6f, 20});
    world.step();
    EXPECT_TRUE(bar->bar->sceneObject().activeSelf());
    SceneObject& trunk = world.make("Trunk");
    // The trunk stands halfway between the camera at z = 20 and the stag at z = 0. It reaches from
    // the ground to 4 m, above the eye height of 1.6 m, so it blocks the view.
    trunk.transform().setPosition({0, 2, 10});
    trunk.addComponent<BoxCollider>().size = {3, 4, 1};
    world.step(2);
    EXPECT_FALSE(bar->bar->sceneObject().activeSelf());
}

}  // namespace
