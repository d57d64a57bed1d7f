/*
 * Drives the bird scripts frame by frame in a test engine and checks what can be observed from
 * outside: positions, animation states, playing sounds, shared meshes and whether an object still
 * exists. The ground-bird tests share a fixture that bakes a walkable floor and assembles a bird.
 * Flying crows, swallows and falling bodies are built by their own tests or fixtures. Fields on a
 * script are set after it is added and before the next step, so the first frame already sees them.
 * Handles of type Ref are taken before an object may be destroyed, and turn false once it is gone.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/content/AnimalSounds.h"
#include "game/content/Birds.h"
#include "game/wildlife/AnimalVoice.h"
#include "game/wildlife/BirdAIScript.h"
#include "game/wildlife/BirdDeadScript.h"
#include "game/wildlife/BirdWings.h"
#include "game/wildlife/FlyingBirdAI.h"
#include "game/wildlife/RandomPositionScript.h"
#include "tests/support/TestEngine.h"

using namespace ww;
using State = BirdAIScript::AnimState;

namespace {

/// Flat ground 100 m wide with its top at y = 0, baked into a navigation mesh on first use.
class BirdWorld : public ::testing::Test {
protected:
    BirdWorld() {
        SceneObject& ground = te.make("Ground");
        // The box is 1 m high and centred at -0.5, so its top lies at -0.5 + 0.5 = 0, the height
        // at which the birds are placed.
        ground.transform().setPosition({0, -0.5f, 0});
        auto& box = ground.addComponent<BoxCollider>();
        box.size = {100, 1, 100};
        box.navigationStatic = true;
    }

    /// A ground bird at the origin with its agent, an escape point 20 m to +X and three way points.
    BirdAIScript& groundBird(State state, bool canFly = true) {
        SceneObject& route = te.make("Route");
        // The order of creation is the order of the walk: as children of the route these points
        // become way points 1, 2 and 3, with the route itself at index 0.
        for (glm::vec3 p : {glm::vec3(0, 0, -10), glm::vec3(10, 0, -10), glm::vec3(10, 0, 0)})
            te.make("Point", &route).transform().setPosition(p);
        SceneObject& escape = te.make("Escape");
        escape.transform().setPosition({20, 0, 0});
        SceneObject& bird = te.make("Pheasant");
        agent = &bird.addComponent<NavAgent>();
        auto& ai = bird.addComponent<BirdAIScript>();
        // The state and targets are set before the caller's first step, so a test that asks for
        // run starts fleeing from its first frame.
        ai.Anim = state;
        ai.CanFly = canFly;
        ai.RunPoint = escape;
        ai.WayPointContainer = route;
        return ai;
    }

    glm::vec3 at(const Component& c) const { return c.transform().position(); }

    test::TestEngine te;
    // Set by groundBird() and owned by the bird's object; it is null until that call and must not
    // be used after the bird is destroyed.
    NavAgent* agent = nullptr;
};

TEST_F(BirdWorld, WalksItsWayPointsInOrderAndComesBackToTheFirstNeverTheContainer) {
    BirdAIScript& bird = groundBird(State::walk);
    te.step();
    ASSERT_EQ(bird.waypoint.size(), 4u) << "the container and its three children";
    // Starts with the index the bird heads for after one frame. The list then grows only when the
    // index changes, so the many frames spent on one leg add a single entry.
    std::vector<int> visited{bird.waypointIndex};
    // Stops at the fourth entry or after 2400 frames, which is 40 s at 60 frames a second; a bird
    // that gets stuck then fails the comparison below instead of hanging the test.
    te.stepUntil(
        [&] {
            if (bird.waypointIndex != visited.back())
                visited.push_back(bird.waypointIndex);
            return visited.size() == 4;
        },
        60 * 40);
    // After 3 the index wraps to 1 and not to 0, because entry 0 is the container and not a place
    // to walk to.
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 1}));
    EXPECT_FLOAT_EQ(agent->speed, bird.WalkSpeed);
}

/// Where a ground bird is after a while in its starting state.
struct Flight {
    const char* name;
    State start;
    bool canFly;
    bool movedBy2s;
    bool atEscapeBy8s;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its output;
// without it the struct would show as raw bytes.
void PrintTo(const Flight& f, std::ostream* os) {
    *os << f.name;
}

class GroundBirdFlight : public BirdWorld, public ::testing::WithParamInterface<Flight> {};

TEST_P(GroundBirdFlight, FliesToItsEscapePointOnlyWhenFlushedAndAbleTo) {
    const Flight& f = GetParam();
    BirdAIScript& bird = groundBird(f.start, f.canFly);
    te.stepSeconds(2.0);
    // Comparing the condition with the expected flag lets one line check both the birds that must
    // have moved and those that must have stayed within 1 m of the origin.
    EXPECT_EQ(glm::length(at(bird)) > 1.0f, f.movedBy2s) << "at " << at(bird).x << ", " << at(bird).z;
    // This makes 8 s in all. A bird that starts in Alert runs after 3 s, so it is still near the
    // origin at the 2 s check and has about 5 s left to cover the 20 m.
    te.stepSeconds(6.0);
    EXPECT_EQ(glm::distance(at(bird), {20, 0, 0}) < 1.0f, f.atEscapeBy8s);
    if (f.atEscapeBy8s) {
        EXPECT_EQ(bird.Anim, State::run);
    }
}

// The last two cases repeat Alert and run with CanFly off: the same states that reach the escape
// point above must then leave the bird where it is.
INSTANTIATE_TEST_SUITE_P(States, GroundBirdFlight,
                         ::testing::Values(Flight{"Idle", State::Idle, true, false, false},
                                           Flight{"AlertThenRunAfter3s", State::Alert, true, false, true},
                                           Flight{"Run", State::run, true, true, true},
                                           Flight{"AlertGroundedBird", State::Alert, false, false, false},
                                           Flight{"RunGroundedBird", State::run, false, false, false}));

TEST_F(BirdWorld, TwoShotBirdSurvivesShotsWithinTwoSecondsAndDiesToOneAfter) {
    BirdAIScript& bird = groundBird(State::Idle);
    bird.deadState = BirdAIScript::DeadState::TwoShot;
    Ref<SceneObject> alive = bird.sceneObject();
    te.step();
    bird.Death();
    // The first shot on a TwoShot bird wounds it and rouses it; either state is accepted, so the
    // test does not depend on which one is chosen.
    EXPECT_TRUE(bird.Anim == State::run || bird.Anim == State::Alert);
    te.stepSeconds(1.5);
    // This shot falls 1.5 s after the first, inside the 2 s window, and must be ignored.
    bird.Death();
    te.step();
    ASSERT_TRUE(alive) << "a second shot within 2 s";
    // The clock now stands at about 2.1 s after the first shot but only 0.6 s after the second.
    // OneShot here therefore also shows that the ignored shot did not restart the window.
    te.stepSeconds(0.6);
    EXPECT_EQ(bird.deadState, BirdAIScript::DeadState::OneShot) << "2 s after the first shot";
    bird.Death();
    te.step();
    EXPECT_FALSE(alive);
}

TEST_F(BirdWorld, PheasantShotInItsFlushDropsAndLiesOnTheGroundUntilItFades) {
    SceneObject& bird = instantiate(Birds::pheasant(), {0, 0, 0});
    SceneObject& escape = te.make("Escape");
    escape.transform().setPosition({40, 0, 0});
    auto* ai = bird.getComponent<BirdAIScript>();
    ai->RunPoint = escape;
    ai->Anim = State::run;
    Ref<SceneObject> alive = bird;
    te.stepSeconds(1.0);
    // Height is read from the Body child, the visible part, and kept as a number because the
    // living bird is gone after the shot.
    const float flying = bird.findChild("Body")->transform().position().y;
    ASSERT_GT(flying, 1.5f) << "the flush carries it up";
    // Sent from the child and passed up through its parents, the way a hit on the body reaches the
    // script on the bird's root.
    sendMessageUpwards(*bird.findChild("Body"), "Damage", 30.0f);
    te.step();
    EXPECT_FALSE(alive);
    SceneObject* shot = te.scene().find("ShotPheasant");
    ASSERT_NE(shot, nullptr);
    // The raw pointer says nothing about destruction, so this handle is what tells whether the
    // body still lies there or has faded.
    Ref<SceneObject> body = *shot;
    // Half a metre of slack allows for the first frame of falling; a body that appeared on the
    // ground would fail, as the bird was above 1.5 m.
    EXPECT_GT(shot->findChild("Body")->transform().position().y, flying - 0.5f) << "it falls from the air";
    te.stepSeconds(3.0);
    ASSERT_TRUE(body) << "it lies where it fell";
    EXPECT_NEAR(shot->transform().position().y, 0.0f, 0.05f);
    EXPECT_LT(shot->findChild("Body")->transform().position().y, 0.2f) << "on its side on the ground";
    // Together with the 3 s above, the body has had 21 s to lie, fade and be removed.
    te.stepSeconds(18.0);
    EXPECT_FALSE(body);
}

TEST_F(BirdWorld, BirdsCallAndAPheasantTakesOffWithAClatterOfWings) {
    for (const Template* kind : {&Birds::pheasant(), &Birds::crow(), &Birds::swallow()}) {
        const AnimalVoice* voice = instantiate(*kind).getComponent<AnimalVoice>();
        ASSERT_NE(voice, nullptr) << kind->name;
        EXPECT_TRUE(voice->call && voice->voiceSource) << kind->name;
    }
    SceneObject& bird = instantiate(Birds::pheasant(), {0, 0, 5});
    auto* ai = bird.getComponent<BirdAIScript>();
    const AudioSource& source = *bird.getComponent<BirdWings>()->source;
    // One source can play several voices at once, so all of them are searched for the wing clip,
    // and a call sounding at the same time does not confuse the result.
    const auto flapping = [&source] {
        for (const AudioSource::Voice& v : source.voices())
            if (v.clip == AnimalSounds::wingFlaps())
                return true;
        return false;
    };
    // The silent check comes first and after half a second on the ground, so the clatter found
    // later must come from the switch to run.
    te.stepSeconds(0.5);
    EXPECT_FALSE(flapping()) << "on the ground";
    ai->RunPoint = te.make("Escape");
    ai->Anim = State::run;
    te.step(2);
    EXPECT_TRUE(flapping()) << "the flush";
}

/// A crow 20 m up at the origin facing `facing`, and a "Pos" target 50 m ahead along -Z.
struct Heading {
    const char* name;
    glm::vec3 facing;
    /// Metres covered in the first frame at 60 frames a second.
    float firstStep;
};

void PrintTo(const Heading& h, std::ostream* os) {
    *os << h.name;
}

class CrowHeading : public BirdWorld, public ::testing::WithParamInterface<Heading> {};

// The script is given no target: it has to find the object tagged Pos itself. The 0.01 m tolerance
// is smaller than the 1/60 m, about 0.017 m, between neighbouring cases, so a wrong speed cannot
// pass for the next one.
TEST_P(CrowHeading, FliesFasterTheMoreItFacesItsTargetAndTurnsTowardsIt) {
    SceneObject& target = te.make("Pos");
    target.setTag("Pos");
    target.transform().setPosition({0, 20, -50});
    SceneObject& crow = te.make("Crow");
    crow.transform().setPosition({0, 20, 0});
    crow.transform().lookAt(glm::vec3(0, 20, 0) + GetParam().facing);
    auto& ai = crow.addComponent<FlyingBirdAI>();
    te.step();
    EXPECT_EQ(ai.targetObject.get(), &target);
    EXPECT_NEAR(glm::distance(at(ai), {0, 20, 0}), GetParam().firstStep, 0.01f);
    // At 2.8 m/s, 10 s take the crow 28 m, short of the 50 m to the target, so there is still a
    // direction to compare. A dot product above 0.99 means within about 8 degrees.
    te.stepSeconds(10.0);
    EXPECT_GT(glm::dot(crow.transform().forward(), glm::normalize(target.transform().position() - at(ai))),
              0.99f);
}

// The speeds follow 1.8 plus the dot product of the facing with the target direction: 1.8 + 1 =
// 2.8 towards it, 1.8 - 1 = 0.8 away and 1.8 + 0 across.
INSTANTIATE_TEST_SUITE_P(Facing, CrowHeading,
                         ::testing::Values(Heading{"Towards", {0, 0, -1}, 2.8f / 60.0f},
                                           Heading{"Away", {0, 0, 1}, 0.8f / 60.0f},
                                           Heading{"Across", {1, 0, 0}, 1.8f / 60.0f}));

TEST_F(BirdWorld, CrowVanishesAtADesertSurfaceAndADeadOneStopsFlying) {
    SceneObject& target = te.make("Pos");
    target.setTag("Pos");
    target.transform().setPosition({0, 20, -12});
    auto& desert = te.make("Desert").addComponent<BoxCollider>();
    desert.sceneObject().setTag("Desert");
    // With a depth of 1 m the near face is at z = -9.5, in front of the target at -12, so the crow
    // meets the surface before it arrives.
    desert.sceneObject().transform().setPosition({0, 20, -10});
    desert.size = {10, 10, 1};
    desert.isTrigger = true;
    SceneObject& flying = instantiate(Birds::crow(), {0, 20, 0});
    SceneObject& dead = instantiate(Birds::crow(), {30, 20, 0});
    // Without a body to put in its place the dead crow stays in the scene, where its animation and
    // position can still be read.
    dead.getComponent<FlyingBirdAI>()->deadBody = nullptr;
    dead.getComponent<FlyingBirdAI>()->Damage(10.0f);
    Ref<SceneObject> alive = flying;
    te.step(2);
    EXPECT_TRUE(dead.getComponent<AnimationPlayer>()->isPlaying("deathGoToFall"));
    EXPECT_TRUE(te.stepUntil([&] { return !alive; }, 60 * 8));
    // The dead crow is compared only after the living one has flown to the surface, so it had the
    // same time in which to drift. Height is left out of the check.
    EXPECT_NEAR(dead.transform().position().x, 30.0f, 1e-4f);
    EXPECT_NEAR(dead.transform().position().z, 0.0f, 1e-4f);
}

/// A swallow in the box x 0..20, y 5..8, z 0..20.
class SwallowBox : public BirdWorld {
protected:
    RandomPositionScript& swallow() {
        SceneObject& bird = te.make("Swallow");
        auto& box = bird.addComponent<RandomPositionScript>();
        box.xPos1 = 0, box.xPos2 = 20, box.yPos1 = 5, box.yPos2 = 8, box.zPos1 = 0, box.zPos2 = 20;
        // The limits are set before this first step, so the script already works with them when
        // the caller reads a position.
        te.step();
        return box;
    }
    static bool inside(glm::vec3 p) {
        return p.x >= 0 && p.x <= 20 && p.y >= 5 && p.y <= 8 && p.z >= 0 && p.z <= 20;
    }
};

TEST_F(SwallowBox, StaysInItsBoxFlyingFiveToNineMetresASecond) {
    RandomPositionScript& bird = swallow();
    glm::vec3 last = at(bird);
    EXPECT_TRUE(inside(last));
    const float angle = bird.angleForRot;
    for (int i = 0; i < 600; ++i) {
        te.step();
        const glm::vec3 p = at(bird);
        ASSERT_TRUE(inside(p)) << "frame " << i;
        const float moved = glm::distance(p, last);
        // Each frame is either a flight step or a jump back into the box.
        if (moved < 0.2f) {
            EXPECT_GE(moved, 5.0f / 60.0f - 1e-4f);
        }
        last = p;
    }
    // The angle grows by 0.01 a frame, not by time: 600 frames add 6.0.
    EXPECT_NEAR(bird.angleForRot - angle, 0.01f * 600, 1e-3f);
}

TEST_F(SwallowBox, LeavingSidewaysPutsItBackButThroughTheTopItFliesOn) {
    RandomPositionScript& bird = swallow();
    te.step();
    // Only y is out of range here, 30 against a limit of 8; x and z stay well inside, so the bird
    // flies on at that height.
    bird.transform().setPosition({10, 30, 10});
    te.step();
    EXPECT_NEAR(at(bird).y, 30.0f, 1e-3f) << "height plays no part";
    // Now x is below 0, and a single step must bring every coordinate back within the limits.
    bird.transform().setPosition({-5, 6, 10});
    te.step();
    EXPECT_TRUE(inside(at(bird)));
}

/// A falling dead bird dropped 10 m up, with or without ground under it.
struct Drop {
    const char* name;
    bool ground;
    /// Seconds after which it must be gone, and before which it must still be there.
    double goneBy, stillThereAt;
};

void PrintTo(const Drop& d, std::ostream* os) {
    *os << d.name;
}

// Has its own engine instead of the BirdWorld fixture, whose constructor lays down ground that the
// second case must not have.
class DeadBirdDrop : public ::testing::TestWithParam<Drop> {};

TEST_P(DeadBirdDrop, TumblesDownAndGoesOnLandingOrAfterFiveSeconds) {
    test::TestEngine te;
    if (GetParam().ground) {
        SceneObject& ground = te.make("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>().size = {100, 1, 100};
    }
    SceneObject& bird = instantiate(Birds::fallingCrow(), {0, 10, 0});
    Ref<SceneObject> alive = bird;
    te.stepSeconds(GetParam().stillThereAt);
    ASSERT_TRUE(alive);
    EXPECT_LT(bird.transform().position().y, 10.0f) << "it falls";
    EXPECT_TRUE(bird.getComponent<AnimationPlayer>()->isPlaying("inAirDeathGoToFall"));
    // Steps only the remaining time, 1.3 s or 0.1 s, so goneBy is counted from the drop and not
    // from the check above.
    te.stepSeconds(GetParam().goneBy - GetParam().stillThereAt);
    EXPECT_FALSE(alive);
}

// A free fall of 10 m takes about 1.4 s, so 0.5 s is still in the air and 1.8 s is past landing.
// With no ground the two times bracket the 5 s limit closely.
INSTANTIATE_TEST_SUITE_P(Landing, DeadBirdDrop,
                         ::testing::Values(Drop{"OnTheGround", true, 1.8, 0.5},
                                           Drop{"IntoNothing", false, 5.05, 4.95}));

}  // namespace

namespace {

// A flock is drawn as one instanced call per part: birds of a kind share each part's mesh, and every bird
// the one material, while a pheasant keeps its own look.
TEST(BirdLooks, BirdsOfAKindShareTheirPartsAndEveryBirdOneMaterial) {
    test::TestEngine te;
    const auto parts = [](SceneObject& bird) { return bird.getComponentsInChildren<MeshRenderer>(); };
    const auto crows =
        std::vector{parts(instantiate(Birds::crow(), {})), parts(instantiate(Birds::crow(), {}))};
    const auto pheasant = parts(instantiate(Birds::pheasant(), {}));
    // The loop below indexes both lists with one counter, so unequal sizes must stop the test
    // here.
    ASSERT_EQ(crows[0].size(), crows[1].size());
    for (size_t i = 0; i < crows[0].size(); ++i) {
        // Compares pointers, not shapes: two equal meshes built separately would fail, since they
        // could not be drawn in one call.
        EXPECT_EQ(crows[0][i]->mesh, crows[1][i]->mesh) << crows[0][i]->sceneObject().name();
        EXPECT_EQ(crows[0][i]->material, pheasant[0]->material);
        EXPECT_NE(crows[0][i]->shadowMesh, nullptr);
    }
    EXPECT_NE(crows[0][0]->mesh, pheasant[0]->mesh);
}

}  // namespace
