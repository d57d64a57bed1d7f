/*
 * Drives a creeper boar by single frames and by named messages, and checks its sight, charge,
 * attack, steering round walls, cries and death. Tests place the hunter or some walls, step, and
 * read the outcome from the NavAgent, the Animator and the transform. The messages Attack, Damage
 * and hitvector are delivered at once, so hit points and cries are checked without a step, while
 * the gethit flag and the death are looked for after further frames. The hunter starts 100 m away
 * so that he plays no part until a test moves him.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Messages.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "game/player/playercontroller.h"
#include "game/wildlife/creeper.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// A boar at the origin facing -Z on its agent with a controller, and the hunter far off behind it.
class CreeperTest : public ::testing::Test {
protected:
    CreeperTest() {
        hunter = &te.make("Hunter");
        hunter->setTag("Player");
        body = &hunter->addComponent<playercontroller>();
        placeHunter({0, 0, 100});

        boar = &te.make("Boar");
        agent = &boar->addComponent<NavAgent>();
        animator = &boar->addComponent<Animator>();
        // The tests read attack and gethit back from this animator, so the parameters are declared
        // before the creeper is added and takes its first step.
        animator->addParameter("speed", Animator::Parameter::Float);
        animator->addParameter("gethit", Animator::Parameter::Bool);
        animator->addParameter("attack", Animator::Parameter::Bool);
        ai = &boar->addComponent<creeper>();
        ai->wanderTimer = 5.0f;
        // Only layer 0 is in the mask; wall() gives its boxes no layer of their own.
        ai->mask = LayerMask::of(0);
        te.step();
    }

    /// Puts the hunter's feet so that his chest (0.5 m up) is at `chest`.
    void placeHunter(glm::vec3 chest) { hunter->transform().setPosition(chest - glm::vec3(0, 0.5f, 0)); }

    /// A static wall box of 1 m³ centred at `at`.
    void wall(glm::vec3 at) {
        SceneObject& w = te.make("Wall");
        w.transform().setPosition(at);
        w.addComponent<BoxCollider>();
    }

    test::TestEngine te;
    SceneObject* hunter = nullptr;
    playercontroller* body = nullptr;
    SceneObject* boar = nullptr;
    NavAgent* agent = nullptr;
    Animator* animator = nullptr;
    creeper* ai = nullptr;
};

/// Where the hunter's chest is, whether a wall stands between, and what the boar then does.
struct Sighting {
    const char* name;
    glm::vec3 chest;
    bool wallBetween;
    bool charges;
    bool attacks;
};

class CreeperSight : public CreeperTest, public ::testing::WithParamInterface<Sighting> {};

TEST_P(CreeperSight, ChargesOrAttacksAHunterInItsConeOnly) {
    const Sighting& s = GetParam();
    if (s.wallBetween)
        wall({0, 0.5f, -5});
    placeHunter(s.chest);
    te.step();
    // A charge is recognised by the agent's speed, which must equal runspeed in the charging cases
    // and differ from it in the others.
    EXPECT_EQ(agent->speed == ai->runspeed, s.charges);
    if (s.charges) {
        // The goal is the hunter's own position at his feet, 0.5 m below the chest that the case
        // places.
        EXPECT_EQ(agent->destination(), hunter->transform().position());
    }
    EXPECT_EQ(animator->getBool("attack"), s.attacks);
    // An attacking boar stands still, so the stopped agent and the attack flag go together.
    EXPECT_EQ(agent->isStopped(), s.attacks);
}

// Twenty metres still counts and 20.1 does not. The hunter at (-6, 0, -3) is only 6.7 m away but
// about 63 degrees off the nose, so the angle alone rules him out. A wall in between does not
// prevent the charge. At 1.4 m the boar attacks instead of charging.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreeperSight,
    ::testing::Values(Sighting{"ExactlyTwentyInFront", {0, 0, -20}, false, true, false},
                      Sighting{"TwentyPointOneInFront", {0, 0, -20.1f}, false, false, false},
                      Sighting{"Behind", {0, 0, 5}, false, false, false},
                      Sighting{"OutsideTheSixtyDegreeCone", {-6, 0, -3}, false, false, false},
                      Sighting{"BehindAWall", {0, 0, -12}, true, true, false},
                      Sighting{"WithinAttackDistance", {0, 0, -1.4f}, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreeperTest, ChargingTurnsItTowardsTheHunterAboutTheVerticalOnly) {
    // 45 degrees to the right, 3 m up and about 14.5 m away, so he is in the cone and in range
    // while a turn straight at him would tilt the boar.
    placeHunter({10, 3, -10});
    te.step(30);
    const glm::vec3 f = boar->transform().forward();
    EXPECT_NEAR(f.y, 0.0f, 1e-4f) << "no tilt towards a hunter above it";
    EXPECT_GT(f.x, 0.3f) << "turned towards him";
}

TEST_F(CreeperTest, TheAttackClipsBlowCostsTheHunterFiftyHitPoints) {
    body->hitpoints = 100.0f;
    // The hunter is still 100 m away, so the blow costs him its 50 points whatever the distance;
    // keeping it to close range is left to whoever starts the attack.
    sendMessage(*boar, "Attack");  // what the clip's event calls
    EXPECT_FLOAT_EQ(body->hitpoints, 50.0f);
}

/// Walls round the boar's probes and the turn they give in one frame.
struct Walls {
    const char* name;
    bool front, right, left;
    /// Degrees to the left per second over half a second, and whether the agent still turns it.
    float leftTurn;
    bool agentTurns;
};

class CreeperWalls : public CreeperTest, public ::testing::WithParamInterface<Walls> {};

TEST_P(CreeperWalls, TurnsAwayFromTheBlockedSide) {
    const Walls& w = GetParam();
    // Each wall is a 1 m cube centred 1.5 m away, so its near face is 1 m from the boar and it
    // covers heights from 0.5 to 1.5 m.
    if (w.front)
        wall({0, 1, -1.5f});
    if (w.right)
        wall({1.5f, 1, 0});
    if (w.left)
        wall({-1.5f, 1, 0});
    te.step();
    const glm::vec3 f = boar->transform().forward();
    // Measured from -Z and positive towards -X, which is the boar's left; looking straight ahead
    // gives 0.
    const float yaw = glm::degrees(std::atan2(-f.x, -f.z));
    // leftTurn is the angle for half a second, so it is doubled to a rate per second and divided
    // by 60 frames: 100 gives about 3.33 degrees in this one step.
    EXPECT_NEAR(yaw, w.leftTurn * 2.0f / 60.0f, 1e-3f);
    EXPECT_EQ(agent->updateRotation, w.agentTurns);
}

// A side wall matters only together with one ahead: it doubles the turn, sends it to the other
// side and takes the rotation away from the agent. With only the front blocked the boar turns
// right at half that rate, and walls at both sides alone give no turn.
INSTANTIATE_TEST_SUITE_P(Cases, CreeperWalls,
                         ::testing::Values(Walls{"AheadAndRight", true, true, false, 100.0f, false},
                                           Walls{"AheadAndLeft", true, false, true, -100.0f, false},
                                           Walls{"AheadOnly", true, false, false, -50.0f, true},
                                           Walls{"SidesOnly", false, true, true, 0.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The boar's hit points before a shot, whether a cry of its own still sounds, and whether it cries again.
struct Hurt {
    const char* name;
    float hitpoints;
    bool crying;
    bool cries;
};

class CreeperHurt : public CreeperTest, public ::testing::WithParamInterface<Hurt> {};

TEST_P(CreeperHurt, CriesOnlyWhenQuietAndNotBelowZeroAndTheDamageAlwaysApplies) {
    const Hurt& h = GetParam();
    auto clip = [](const char* name) {
        // 44100 samples at 44100 a second last one second, so a cry that was started is still
        // sounding when the damage arrives.
        return std::make_shared<const AudioClip>(name, std::vector<float>(44100, 0.1f), 44100);
    };
    const AudioClipPtr before = clip("before");
    ai->hurtSounds = {clip("last"), clip("squeal"), clip("grunt")};
    AudioSource& cries = boar->addComponent<AudioSource>();
    ai->myaudio = cries;
    cries.setClip(before);
    if (h.crying)
        cries.play();
    ai->hitpoints = h.hitpoints;
    // No step is needed: the handler subtracts the damage and picks the cry within this call.
    sendMessage(*boar, "Damage", 30.0f);
    EXPECT_FLOAT_EQ(ai->hitpoints, h.hitpoints - 30.0f);
    // The source starts with a clip that is not among hurtSounds, so a different clip afterwards
    // means a new cry was chosen.
    EXPECT_EQ(cries.clip() != before, h.cries);
    if (h.cries) {
        EXPECT_TRUE(cries.isPlaying());
        EXPECT_EQ(ai->hurtSounds[0], cries.clip()) << "the cry played is kept in the first entry";
    }
}

// The limit is judged on the hit points before the shot: at 0 the boar still cries although it
// ends at -30, while at -5 it stays silent.
INSTANTIATE_TEST_SUITE_P(Cases, CreeperHurt,
                         ::testing::Values(Hurt{"Quiet", 100.0f, false, true},
                                           Hurt{"StillCrying", 100.0f, true, false},
                                           Hurt{"AtZero", 0.0f, false, true},
                                           Hurt{"BelowZero", -5.0f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreeperTest, ShotGetsHitOnceAndDiesOnceLeavingItsBodyAndPushingNearbyParts) {
    // Static, because the boar keeps only a pointer to the template and uses it when it dies in a
    // later step.
    static const Template carcass{"Carcass",
                                  [](Scene& s) -> SceneObject& { return s.createObject("Carcass"); }};
    ai->spawnobject = &carcass;
    SceneObject& part = te.make("Part");
    part.transform().setPosition({0.5f, 0.5f, 0});
    part.addComponent<BoxCollider>().size = glm::vec3(0.3f);
    auto& rb = part.addComponent<Rigidbody>();
    // Without gravity, the velocity read at the end comes from the push and not from a fall.
    rb.useGravity = false;
    te.step();

    sendMessage(*boar, "Damage", 40.0f);
    te.step();
    EXPECT_TRUE(animator->getBool("gethit"));
    te.step();
    EXPECT_FALSE(animator->getBool("gethit")) << "only in the frame after the hit";

    // Sent before the hits that kill, so the push has its centre when the boar dies. The part lies
    // 0.5 m along +X from this point at the same height and must therefore move towards +X.
    sendMessage(*boar, "hitvector", glm::vec3(0, 0.5f, 0));
    sendMessage(*boar, "Damage", 40.0f);
    sendMessage(*boar, "Damage", 40.0f);
    // The reference turns false once the object is destroyed, whereas the plain boar pointer would
    // dangle after the steps below.
    Ref<SceneObject> alive = *boar;
    // Both hits came before this step, and the further frames would show a second carcass if death
    // ran more than once.
    te.step(3);
    EXPECT_FALSE(alive);
    int carcasses = 0;
    for (SceneObject* o : te.scene().roots())
        carcasses += o->name() == "Carcass";
    EXPECT_EQ(carcasses, 1) << "three hits, one death";
    EXPECT_GT(rb.velocity().x, 0.0f) << "pushed away from the flesh hit";
}

TEST_F(CreeperTest, WithoutAFleshHitTheDeathPushIsCentredOnTheOrigin) {
    // The boar dies 10 m from the part, which lies close to the origin on its +Z side, so a push
    // centred on the origin reaches it with a clear +Z share.
    boar->transform().setPosition({10, 0, 0});
    SceneObject& part = te.make("Part");
    part.transform().setPosition({0, 0.5f, 0.5f});
    part.addComponent<BoxCollider>().size = glm::vec3(0.3f);
    auto& rb = part.addComponent<Rigidbody>();
    rb.useGravity = false;
    te.step();
    // One hit large enough to kill, with no hitvector message before it.
    sendMessage(*boar, "Damage", 150.0f);
    te.step(2);
    EXPECT_GT(rb.velocity().z, 0.0f) << "pushed away from the world's origin";
}

}  // namespace
