/*
 * Plays small hand-made clips on a two-object body and checks the leg's pose, the clip weights and
 * times, the events fired and the log. A clip is added, then started with play() or crossFade(),
 * and only then does time move it. Tests that need an exact time call evaluate() with the seconds
 * themselves; the others step the test engine, which also covers the player's own frame update.
 * Table-driven cases hold the expected numbers for fades, wrap modes and events.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/OperationTable.h"
#include "engine/platform/Log.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// Counts the animation events that reach it by name.
class Striker : public Component {
public:
    int attacks = 0;
    int steps = 0;
    void Attack() { ++attacks; }
    void Step() { ++steps; }
    // The table ties the event names to the methods, so a clip event "Attack" can reach this
    // component. It starts from the Component table to keep the inherited operations, and being
    // static it is built once and outlives the returned pointer.
    const OperationTable* operations() const override {
        static const OperationTable table = OperationTable(Component::operations())
                                                .add("Attack", &Striker::Attack)
                                                .add("Step", &Striker::Step);
        return &table;
    }
};

/// A one-second clip that slides "Leg" from x = 0 to x = `to` and turns it 90 degrees about +Y.
std::shared_ptr<AnimationClip> slide(std::string name, float to, WrapMode wrap = WrapMode::Loop) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), 1.0f, wrap);
    // The keys span the whole clip, so the pose at time t is x = to * t and 90 * t degrees. With
    // `to` = 2, time 0.5 gives x = 1 and 45 degrees.
    clip->positionKey("Leg", 0.0f, {0, 0, 0}).positionKey("Leg", 1.0f, {to, 0, 0});
    clip->rotationKeyEuler("Leg", 0.0f, {0, 0, 0}).rotationKeyEuler("Leg", 1.0f, {0, 90, 0});
    return clip;
}

class AnimationPlayerTest : public ::testing::Test {
protected:
    // Members are built in this order: the engine makes the objects, and the leg needs its parent.
    // The child's name must match the part name used in the clips.
    test::TestEngine world{1.0 / 60.0};
    SceneObject& body = world.make("Body");
    SceneObject& leg = world.make("Leg", &body);
    AnimationPlayer& anim = body.addComponent<AnimationPlayer>();
};

TEST_F(AnimationPlayerTest, SamplesPositionsLinearlyAndRotationsSpherically) {
    anim.addClip(slide("walk", 2.0f));
    anim.play("walk");
    anim.evaluate(0.5f);
    EXPECT_NEAR(leg.transform().localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(leg.transform().localEulerAngles().y, 45.0f, 1e-3f);
}

struct FadeCase {
    float after;  // seconds into a 0.5 s cross-fade
    float walkWeight;
    float runWeight;
    float legX;  // walk poses x = 0 at time 0, run x = 4 at time 0 (both clips paused at speed 0)
};

class CrossFade : public AnimationPlayerTest, public ::testing::WithParamInterface<FadeCase> {};

// The run weight is the elapsed time over 0.5 s, held at 1 afterwards, and walk gets the rest.
// After 0.125 s run has 0.25 and walk 0.75, so the leg is at 0.75 * 0 + 0.25 * 4 = 1.
TEST_P(CrossFade, MovesWeightsFromZeroToOneOverItsTime) {
    auto run = std::make_shared<AnimationClip>("run", 1.0f);
    // A single key holds x = 4 at any time, so the run clip may advance during the fade without
    // changing the expected pose.
    run->positionKey("Leg", 0.0f, {4, 0, 0});
    anim.addClip(slide("walk", 2.0f));
    anim.addClip(run);
    // Walk would otherwise slide the leg during the fade and mix its own movement into legX.
    anim.setSpeed("walk", 0.0f);
    anim.play("walk");
    anim.evaluate(0.1f);
    anim.crossFade("run", 0.5f);
    anim.evaluate(GetParam().after);
    EXPECT_NEAR(anim.weight("walk"), GetParam().walkWeight, 1e-5f);
    EXPECT_NEAR(anim.weight("run"), GetParam().runWeight, 1e-5f);
    EXPECT_NEAR(leg.transform().localPosition().x, GetParam().legX, 1e-4f);
    // A clip faded down to weight 0 counts as stopped, not as playing unseen.
    EXPECT_EQ(anim.isPlaying("walk"), GetParam().walkWeight > 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Weights, CrossFade,
                         ::testing::Values(FadeCase{0.125f, 0.75f, 0.25f, 1.0f},
                                           FadeCase{0.25f, 0.5f, 0.5f, 2.0f},
                                           FadeCase{0.5f, 0.0f, 1.0f, 4.0f},
                                           FadeCase{0.75f, 0.0f, 1.0f, 4.0f}));

// With no clip to fade from, the leg's own position fills the missing weight: half way that is
// 0.25 + 2 = 2.25. The position is set before the first evaluate(), so it is the pose the player
// finds.
TEST_F(AnimationPlayerTest, FadeInFromNothingStartsAtTheRestPose) {
    leg.transform().setLocalPosition({0.5f, 0, 0});
    auto run = std::make_shared<AnimationClip>("run", 1.0f);
    run->positionKey("Leg", 0.0f, {4, 0, 0});
    anim.addClip(run);
    anim.crossFade("run", 0.5f);
    anim.evaluate(0.25f);
    EXPECT_NEAR(leg.transform().localPosition().x, 0.5f * 0.5f + 0.5f * 4.0f, 1e-4f);
    anim.evaluate(0.25f);
    EXPECT_NEAR(leg.transform().localPosition().x, 4.0f, 1e-4f);
}

struct WrapCase {
    WrapMode wrap;
    bool playingAfterEnd;
    float legXAfterEnd;  // after 1.25 passes of a clip sliding x from 0 to 2
};

class Wrap : public AnimationPlayerTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Wrap, DecidesWhatHappensAtTheClipsEnd) {
    anim.addClip(slide("fire", 2.0f, GetParam().wrap));
    anim.play("fire");
    world.stepSeconds(1.25);
    EXPECT_EQ(anim.isPlaying("fire"), GetParam().playingAfterEnd);
    EXPECT_EQ(anim.isPlaying(), GetParam().playingAfterEnd);
    // One frame moves the leg 2 / 60, about 0.033, so the tolerance forgives a single frame of
    // rounding in the step count.
    EXPECT_NEAR(leg.transform().localPosition().x, GetParam().legXAfterEnd, 0.05f);
}

// After 1.25 s Loop is a quarter into its second pass, x = 0.25 * 2 = 0.5. Once and ClampForever
// both leave the leg at the last key and differ only in whether the clip still counts as playing.
INSTANTIATE_TEST_SUITE_P(Modes, Wrap,
                         ::testing::Values(WrapCase{WrapMode::Once, false, 2.0f},
                                           WrapCase{WrapMode::Loop, true, 0.5f},
                                           WrapCase{WrapMode::ClampForever, true, 2.0f}));

// A finished clip must not resume at its end when faded in: one frame later its time is about
// 0.017 s.
TEST_F(AnimationPlayerTest, OnceClipPlaysAgainFromTheStartAfterItEnded) {
    anim.addClip(slide("fire", 2.0f, WrapMode::Once));
    anim.play("fire");
    world.stepSeconds(1.1);
    ASSERT_FALSE(anim.isPlaying("fire"));
    anim.crossFade("fire", 0.2f);
    world.step(1);
    EXPECT_TRUE(anim.isPlaying("fire"));
    EXPECT_LT(anim.time("fire"), 0.1f);
}

struct EventCase {
    WrapMode wrap;
    float eventTime;
    double seconds;
    int expected;
};

class Events : public AnimationPlayerTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(Events, FireOncePerPass) {
    auto& striker = body.addComponent<Striker>();
    auto clip = slide("attack", 1.0f, GetParam().wrap);
    clip->event(GetParam().eventTime, "Attack");
    anim.addClip(clip);
    anim.play("attack");
    world.stepSeconds(GetParam().seconds);
    EXPECT_EQ(striker.attacks, GetParam().expected);
}

// An event at 0.5 in a loop fires at 0.5, 1.5 and 2.5 within 3.25 s. One at 0 also fires on the
// first frame, so it counts 0, 1, 2 and 3. One at the very end counts at 1 and 2 within 2.5 s. A
// clamped clip resting on its end does not repeat its event.
INSTANTIATE_TEST_SUITE_P(Passes, Events,
                         ::testing::Values(EventCase{WrapMode::Loop, 0.5f, 3.25, 3},
                                           EventCase{WrapMode::Loop, 0.0f, 3.25, 4},
                                           EventCase{WrapMode::Loop, 1.0f, 2.5, 2},
                                           EventCase{WrapMode::Once, 0.5f, 3.25, 1},
                                           EventCase{WrapMode::ClampForever, 0.9f, 3.25, 1}));

TEST_F(AnimationPlayerTest, EventsOfALongFrameAllFireInOrder) {
    auto& striker = body.addComponent<Striker>();
    auto clip = std::make_shared<AnimationClip>("walk", 0.5f);
    // Over the two passes these fall at 0.1, 0.4, 0.6 and 0.9 s, so the player must walk through
    // the wrap and not just compare the start and end times.
    clip->event(0.1f, "Step").event(0.4f, "Step");
    anim.addClip(clip);
    anim.play("walk");
    anim.evaluate(1.0f);  // two passes in one frame
    EXPECT_EQ(striker.steps, 4);
}

TEST_F(AnimationPlayerTest, PausedGameTimeHoldsThePose) {
    anim.addClip(slide("walk", 2.0f));
    anim.play("walk");
    world.stepSeconds(0.25);
    const float x = leg.transform().localPosition().x;
    world.engine().time().setTimeScale(0.0f);
    world.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(leg.transform().localPosition().x, x);
}

// Speed changes how fast the clip time runs, 0.5 s * 0.5 = 0.25 s, while length() stays the clip's
// unscaled length.
TEST_F(AnimationPlayerTest, SpeedScalesPlayback) {
    anim.addClip(slide("walk", 2.0f));
    anim.setSpeed("walk", 0.5f);
    anim.play("walk");
    anim.evaluate(0.5f);
    EXPECT_NEAR(anim.time("walk"), 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(anim.length("walk"), 1.0f);
}

TEST_F(AnimationPlayerTest, UnknownClipLogsTheClipsThereAre) {
    anim.addClip(slide("walk", 2.0f));
    EXPECT_FALSE(anim.play("gallop"));
    EXPECT_TRUE(Log::contains("no clip named \"gallop\""));
    EXPECT_TRUE(Log::contains("clips here: walk"));
    EXPECT_FALSE(anim.isPlaying());
}

// The body has no child "Tail", yet the clip is sampled on many frames: the log must hold one
// message and the leg must still be moved, to about x = 1.
TEST_F(AnimationPlayerTest, MissingPartIsReportedOnceAndTheRestStillMoves) {
    auto clip = slide("wag", 2.0f);
    clip->rotationKeyEuler("Tail", 0.0f, {0, 0, 0}).rotationKeyEuler("Tail", 1.0f, {0, 0, 40});
    anim.addClip(clip);
    anim.play("wag");
    world.stepSeconds(0.5);
    EXPECT_EQ(Log::count("no part \"Tail\""), 1);
    EXPECT_GT(leg.transform().localPosition().x, 0.5f);
}

TEST_F(AnimationPlayerTest, DefaultClipStartsByItself) {
    anim.addClip(slide("idle", 2.0f));
    // Set before the first step; the test never calls play().
    anim.defaultClip = "idle";
    world.step(2);
    EXPECT_TRUE(anim.isPlaying("idle"));
}

}  // namespace
