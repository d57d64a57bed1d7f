/*
 * Exercises two roaming scripts, one that turns and walks and one that walks and flees, together
 * with the hit handlers placed beside them. Each script counts timethink down frame by frame and
 * picks a new target around the object tagged Player when it runs out; the tests read or overwrite
 * that counter to control when this happens. The isDead field steers the scripts and means
 * different things in each: 1 stops the walker but sends the runner fleeing. The hit handlers act
 * by changing that state or by replacing the animal with a body. Firing is a static flag, so tests
 * that touch it put it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/level/GameMaster.h"
#include "game/level/GameMaster1.h"
#include "game/wildlife/AttackScript.h"
#include "game/wildlife/RoamingBird.h"
#include "game/wildlife/RoamingHitPoints.h"
#include "game/wildlife/RunningScript.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// A hunter on the ground away from the origin and roaming animals with the four clips they play.
class Roaming : public ::testing::Test {
protected:
    Roaming() {
        hunter = &world.make("Player");
        hunter->setTag("Player");
        hunter->transform().setPosition(kHunter);
    }

    template <class T>
    T& animal(glm::vec3 at = {5.0f, 3.0f, -2.0f}) {
        SceneObject& o = world.make("Duck");
        o.transform().setPosition(at);
        // The player and its clips are in place before the script is added, so the script finds
        // them from its first frame.
        auto& clips = o.addComponent<AnimationPlayer>();
        for (const char* name : {"walk", "run", "getHit"})
            clips.addClip(std::make_shared<AnimationClip>(name, 1.0f));
        clips.addClip(std::make_shared<AnimationClip>("death", 1.0f, WrapMode::Once));
        // Without a default clip, a clip that is found playing is one the script started.
        clips.defaultClip.clear();
        return o.addComponent<T>();
    }
    static AnimationPlayer& clips(Component& c) { return *c.getComponent<AnimationPlayer>(); }
    /// The length of the way `c`'s object goes in `frames` frames.
    float travelled(Component& c, int frames) {
        // Adds up the distance frame by frame, so a curved path counts in full and the result is
        // speed times time even while the animal turns.
        float way = 0.0f;
        for (int i = 0; i < frames; ++i) {
            const glm::vec3 before = c.transform().position();
            world.step();
            way += glm::length(c.transform().position() - before);
        }
        return way;
    }

    // Away from the origin, so a target chosen around the origin instead of the hunter can be told
    // apart.
    static constexpr glm::vec3 kHunter{100.0f, 0.0f, -50.0f};
    test::TestEngine world{1.0 / 60.0};
    SceneObject* hunter = nullptr;
};

struct FirstTargetCase {
    const char* name;
    bool running;
    int minThink;
    int maxThink;
};

void PrintTo(const FirstTargetCase& c, std::ostream* os) {
    *os << c.name;
}

class RoamingFirstFrame : public Roaming, public ::testing::WithParamInterface<FirstTargetCase> {
protected:
    RoamingAnimal& make() {
        if (GetParam().running)
            return animal<RunningScript>();
        return animal<AttackScript>();
    }
};

/// The countdown starts at 0, so the first frame picks a target around the hunter at the animal's height.
TEST_P(RoamingFirstFrame, ChoosesATargetAroundTheHunterAtOnce) {
    const FirstTargetCase& c = GetParam();
    // Targets and countdowns are random, so twenty animals are tried to make a value outside the
    // limits more likely to appear.
    for (int i = 0; i < 20; ++i) {
        RoamingAnimal& a = make();
        world.step();
        EXPECT_GE(a.targetPosition.x, kHunter.x - 400.0f);
        // The offset is a whole number from -400 to 399, the upper end being one short as with a
        // half-open range; for x that gives -300 to 499.
        EXPECT_LE(a.targetPosition.x, kHunter.x + 399.0f);
        EXPECT_GE(a.targetPosition.z, kHunter.z - 400.0f);
        EXPECT_LE(a.targetPosition.z, kHunter.z + 399.0f);
        EXPECT_EQ(a.targetPosition.x, std::round(a.targetPosition.x));
        // This is the height the animal was created at; the hunter stands at 0.
        EXPECT_EQ(a.targetPosition.y, 3.0f);
        EXPECT_GE(a.timethink, c.minThink);
        EXPECT_LE(a.timethink, c.maxThink);
    }
}

INSTANTIATE_TEST_SUITE_P(Both, RoamingFirstFrame,
                         ::testing::Values(FirstTargetCase{"AttackScript", false, 200, 299},
                                           FirstTargetCase{"RunningScript", true, 100, 149}));

TEST_F(Roaming, NextTargetComesWhenTheCountdownRunsOut) {
    auto& a = animal<RunningScript>();
    world.step();
    const glm::vec3 first = a.targetPosition;
    const int frames = a.timethink;
    // Uses up the countdown exactly: it reads 0 but the old target still holds, and the choice
    // falls on the following frame.
    world.step(frames);
    EXPECT_EQ(a.timethink, 0);
    EXPECT_EQ(a.targetPosition, first);
    // Targets around the new place lie at x = -2601 or less, while around the old one they could
    // not go below -300, so the check at -2000 separates the two.
    hunter->transform().setPosition({-3000.0f, 0.0f, 0.0f});
    world.step();
    EXPECT_LT(a.targetPosition.x, -2000.0f);  // chosen around where the hunter is now
    EXPECT_GE(a.timethink, 100);
}

TEST_F(Roaming, KeepsItsHeightWhateverTheTarget) {
    auto& walker = animal<AttackScript>({0.0f, 7.5f, 0.0f});
    auto& runner = animal<RunningScript>({0.0f, -2.0f, 0.0f});
    hunter->transform().setPosition({0.0f, 40.0f, 0.0f});
    // The 600 frames are longer than the longest countdown of 299, so both animals change target
    // at least once while the hunter stands at another height.
    for (int i = 0; i < 10; ++i) {
        world.step(60);
        EXPECT_FLOAT_EQ(walker.transform().position().y, 7.5f);
        EXPECT_FLOAT_EQ(runner.transform().position().y, -2.0f);
    }
}

TEST_F(Roaming, AttackScriptTurnsSlowlyForThreeSecondsThenWalks) {
    auto& a = animal<AttackScript>();
    a.TurnSpeed = 0.5f;
    a.WalkSpeed = 2.0f;
    world.step();
    // The measurements below take 246 frames, but a countdown may be as short as 200, and a new
    // target would start another slow turn in between.
    a.timethink = 1000;  // keeps this target for the whole test
    EXPECT_EQ(a.AnimalSpeed, 0.5f);
    EXPECT_EQ(a.AnimSpeed, a.AnimTurnSpeed);
    EXPECT_TRUE(clips(a).isPlaying("walk"));
    // At a turn speed of 0.5 m/s, 60 frames or one second give 0.5 m.
    EXPECT_NEAR(travelled(a, 60), 0.5f, 0.01f);
    // With the second measured above this makes about 3.1 s, just past the 3 s of turning.
    world.stepSeconds(2.1);
    EXPECT_EQ(a.AnimalSpeed, 2.0f);
    EXPECT_EQ(a.AnimSpeed, a.AnimWalkSpeed);
    EXPECT_NEAR(travelled(a, 60), 2.0f, 0.01f);
    a.timethink = 0;  // the next target starts another turn
    world.step();
    EXPECT_EQ(a.AnimalSpeed, 0.5f);
}

TEST_F(Roaming, AttackScriptTurnsToFaceItsTarget) {
    auto& a = animal<AttackScript>();
    // Two seconds are fewer than the shortest countdown of 200 frames, so the target compared
    // below is still the one it turned towards.
    world.step(120);
    glm::vec3 to = a.targetPosition - a.transform().position();
    EXPECT_GT(glm::dot(a.transform().forward(), glm::normalize(to)), 0.99f);
}

TEST_F(Roaming, AttackScriptStandsStillOnceDead) {
    auto& a = animal<AttackScript>();
    world.step(30);
    a.isDead = 1;
    EXPECT_EQ(travelled(a, 60), 0.0f);
}

TEST_F(Roaming, RunningScriptWalksThenFleesFasterWhenToldTo) {
    auto& a = animal<RunningScript>();
    world.step();
    EXPECT_TRUE(clips(a).isPlaying("walk"));
    EXPECT_NEAR(travelled(a, 60), 4.0f, 0.01f);
    // For this script 1 means fleeing, not dead: the distance in one second goes from 4 m to 9 m.
    a.isDead = 1;
    EXPECT_NEAR(travelled(a, 60), 9.0f, 0.01f);
    EXPECT_EQ(a.Speed, 9.0f);
    EXPECT_TRUE(clips(a).isPlaying("run"));
}

TEST_F(Roaming, RunningScriptFleeingKeepsAGetHitPlaying) {
    auto& a = animal<RunningScript>();
    world.step();
    // The flinch is started before the flight, so the next frame has to leave it playing instead
    // of switching to the run clip.
    a.GetHit();
    a.isDead = 1;
    world.step();
    EXPECT_TRUE(clips(a).isPlaying("getHit"));
    EXPECT_FALSE(clips(a).isPlaying("run"));
}

TEST_F(Roaming, RunningScriptDiesWhereItIsAndGoesAfterTwoAndAHalfSeconds) {
    auto& a = animal<RunningScript>();
    world.step(10);
    a.isDead = 2;
    const glm::vec3 where = a.transform().position();
    world.step();
    EXPECT_TRUE(clips(a).isPlaying("death"));
    // About 2.42 s after dying began, just short of the 2.5 s at which the animal is removed.
    world.stepSeconds(2.4);
    EXPECT_EQ(a.transform().position(), where);
    // If this change restarted the wait, the animal would live on for another 2.5 s and the last
    // check, only 0.2 s later, would still find it.
    a.isDead = 3;  // still dying: the removal keeps its first time
    EXPECT_NE(findObject("Duck"), nullptr);
    world.stepSeconds(0.2);
    EXPECT_EQ(findObject("Duck"), nullptr);
}

TEST_F(Roaming, RunningScriptFrozenWhenItsStateIsNegative) {
    auto& a = animal<RunningScript>();
    a.isDead = -1;
    world.step(30);
    // An active animal would have picked a target on its first frame and set the counter to 100 or
    // more, so 0 shows that the script did nothing.
    EXPECT_EQ(a.timethink, 0);
    EXPECT_EQ(a.transform().position(), glm::vec3(5.0f, 3.0f, -2.0f));
}

TEST_F(Roaming, WithoutAHunterItKeepsItsTarget) {
    // The hunter is looked up by tag, so removing the tag hides it without destroying the object.
    hunter->setTag("Untagged");
    auto& a = animal<RunningScript>();
    world.step();
    // The target keeps x and z at 0 and takes only the animal's own height of 3.
    EXPECT_EQ(a.targetPosition, glm::vec3(0.0f, 3.0f, 0.0f));
    EXPECT_GE(a.timethink, 100);  // it waits a countdown before looking again
}

/// A roe's hit points beside its RunningScript, with a stage's level master counting the kills.
class RoamingHits : public Roaming {
protected:
    RoamingHits() {
        master = &world.make("GameMaster1").addComponent<GameMaster1>();
        roe = &animal<RunningScript>();
        hits = &roe->sceneObject().addComponent<RoamingHitPoints>();
        hits->hitpoints = 60.0f;
        world.step();
    }
    GameMaster1* master = nullptr;
    RunningScript* roe = nullptr;
    RoamingHitPoints* hits = nullptr;
};

TEST_F(RoamingHits, AHitItSurvivesSendsItFleeingWithAFlinch) {
    // This leaves 0.1 of the 60 points. The state changes during the message, while the flinch is
    // checked after a frame.
    sendMessage(roe->sceneObject(), "Damage", 59.9f);
    EXPECT_EQ(roe->isDead, 1);
    world.step();
    EXPECT_TRUE(clips(*roe).isPlaying("getHit"));
    EXPECT_EQ(master->TotalRobotsToDestoyed, 0);
}

TEST_F(RoamingHits, TwoKillingHitsInOneFrameCountOneDestroyedEnemy) {
    sendMessage(roe->sceneObject(), "Damage", 60.0f);
    // The first hit has already used up the 60 points, so this one reaches a dying animal and must
    // not raise the count again.
    sendMessage(roe->sceneObject(), "Damage", 60.0f);
    EXPECT_EQ(roe->isDead, 2);
    EXPECT_EQ(master->TotalRobotsToDestoyed, 1);
    world.stepSeconds(3.0);
    EXPECT_EQ(findObject("Duck"), nullptr);
}

/// A bird roaming under either script with its hit handler, whose dead body is a marker left where it
/// was shot.
class RoamingBirds : public Roaming, public ::testing::WithParamInterface<bool> {
protected:
    // The flag is static and would otherwise carry over into later tests.
    ~RoamingBirds() override { GameMaster::isFiring = false; }
    RoamingBird& bird(glm::vec3 at) {
        // Both branches are cast to Component because the conditional operator needs one common
        // type; the parameter true selects RunningScript.
        Component& script = GetParam() ? static_cast<Component&>(animal<RunningScript>(at))
                                       : static_cast<Component&>(animal<AttackScript>(at));
        auto& b = script.sceneObject().addComponent<RoamingBird>();
        b.deadBody = &kFallen;
        return b;
    }
    // The birds keep only its address, so it is a static member that outlives each of them.
    static inline const Template kFallen{"Fallen",
                                         [](Scene& s) -> SceneObject& { return s.createObject("Fallen"); }};
};

/// Shot, the bird does not hang in the air: its falling body takes its place at once, once for two hits.
TEST_P(RoamingBirds, AShotBirdIsReplacedByItsFallingBodyAtOnce) {
    RoamingBird& b = bird({20.0f, 50.0f, 0.0f});
    world.step(5);
    // Copied after five frames of flight, so the body must appear where the bird had got to, and
    // the value stays usable once the bird is gone.
    const glm::vec3 where = b.transform().position();
    sendMessage(b.sceneObject(), "Damage", 10.0f);
    sendMessage(b.sceneObject(), "Damage", 10.0f);
    world.step();
    EXPECT_EQ(findObject("Duck"), nullptr);
    SceneObject* fallen = findObject("Fallen");
    ASSERT_NE(fallen, nullptr);
    EXPECT_EQ(fallen->transform().position(), where);
    EXPECT_EQ(findObjectsOfType<AttackScript>().size() + findObjectsOfType<RunningScript>().size(), 0u);
    int bodies = 0;
    for (const auto& o : world.scene().objects())
        bodies += o->name() == "Fallen";
    EXPECT_EQ(bodies, 1);
}

// Names the two runs after the script they use; these must match the choice made in bird().
INSTANTIATE_TEST_SUITE_P(BothScripts, RoamingBirds, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Running" : "Attack"; });

/// The hunter firing within range of a running bird sends it fleeing; firing farther off, or a hunter near
/// it who does not fire, does not.
TEST_F(Roaming, ARunningBirdFleesWhenTheHunterFiresNearIt) {
    struct Case {
        float distance;
        bool firing;
        int state;
    };
    // The limit lies between 119 and 121 m, and the distance is purely vertical, so height counts.
    // The last case is near but without a shot.
    for (const Case c : {Case{119.0f, true, 1}, Case{121.0f, true, 0}, Case{10.0f, false, 0}}) {
        auto& runner = animal<RunningScript>(kHunter + glm::vec3(0.0f, c.distance, 0.0f));
        runner.sceneObject().addComponent<RoamingBird>();
        GameMaster::isFiring = c.firing;
        world.step();
        // Cleared right after the one frame under test, so the steps below also show that a bird
        // once frightened stays so when the firing ends.
        GameMaster::isFiring = false;
        EXPECT_EQ(runner.isDead, c.state) << c.distance << (c.firing ? " m, firing" : " m");
        world.step(2);
        EXPECT_EQ(runner.isDead, c.state) << "it stays as it was";
        // Each case removes its bird and steps once, so it is gone before the next one is created.
        destroy(runner.sceneObject());
        world.step();
    }
}

}  // namespace
