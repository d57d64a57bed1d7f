/*
 * Drives a small state machine of walk, attack and getHit by its parameters and checks the state
 * it is in and the height of the head. Each state's clip holds the head at its own constant
 * height, so headY() shows directly how far a blend has come. Parameters are set first and take
 * effect when the engine steps, 0.05 s at a time. Damped floats are the exception: setFloat()
 * moves them itself by the step it is given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// A clip that holds "Head" at height `y`.
std::shared_ptr<AnimationClip> pose(std::string name, float y, float length = 1.0f) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length);
    clip->positionKey("Head", 0.0f, {0, y, 0});
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    // The body runs after the members below are initialised, so `anim` is ready here.
    AnimatorTest() {
        anim.addParameter("attack", Animator::Parameter::Bool);
        anim.addParameter("speed", Animator::Parameter::Float);
        anim.addParameter("hit", Animator::Parameter::Trigger);
        anim.addState("walk", pose("walk", 0.0f));
        anim.addState("attack", pose("attack", 1.0f));
        anim.addState("getHit", pose("getHit", 2.0f, 0.5f));
        anim.addTransition("walk", "attack", 0.2f).when("attack", Animator::Compare::If);
        anim.addTransition("attack", "walk", 0.2f).when("attack", Animator::Compare::IfNot);
        anim.addTransition("", "getHit", 0.0f).when("hit", Animator::Compare::If);
        // This transition has no condition, only an exit time counted in clip lengths: 1 means one
        // whole pass, which is 0.5 s for getHit.
        anim.addTransition("getHit", "walk", 0.0f, 1.0f);
    }

    float headY() const { return head.transform().localPosition().y; }

    test::TestEngine world{0.05};
    SceneObject& boar = world.make("Boar");
    SceneObject& head = world.make("Head", &boar);
    Animator& anim = boar.addComponent<Animator>();
};

TEST_F(AnimatorTest, TransitionFollowsABool) {
    world.step(2);
    EXPECT_TRUE(anim.isInState("walk"));
    anim.setBool("attack", true);
    world.step(2);  // half way through the 0.2 s blend
    EXPECT_TRUE(anim.isInTransition());
    EXPECT_NEAR(headY(), 0.5f, 1e-4f);
    // The 0.2 s blend takes four steps of 0.05 s; two are done, so three more finish it with one
    // to spare.
    world.step(3);
    EXPECT_TRUE(anim.isInState("attack"));
    EXPECT_NEAR(headY(), 1.0f, 1e-4f);
    anim.setBool("attack", false);
    world.step(5);
    EXPECT_TRUE(anim.isInState("walk"));
    EXPECT_NEAR(headY(), 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, TriggerIsTakenOnceAndExitTimeReturns) {
    world.step(1);
    anim.setTrigger("hit");
    world.step(1);
    EXPECT_TRUE(anim.isInState("getHit"));
    // A blend time of 0 puts the head at the full height within the same step.
    EXPECT_NEAR(headY(), 2.0f, 1e-4f);
    world.step(12);  // 0.6 s: past the 0.5 s clip's exit time; the spent trigger does not bring it back
    EXPECT_TRUE(anim.isInState("walk"));
}

// The repeated call must not repeat the warning, and the refused write must not create the
// parameter.
TEST_F(AnimatorTest, UndeclaredParameterWarnsOnceAndReadsZero) {
    anim.setBool("jump", true);
    anim.setBool("jump", true);
    EXPECT_FALSE(anim.getBool("jump"));
    EXPECT_EQ(Log::count("no bool parameter \"jump\""), 1);
}

struct DampCase {
    float dampTime;
    float step;
    int steps;  // after this many steps the value is within 2 % of the target
};

class Damping : public AnimatorTest, public ::testing::WithParamInterface<DampCase> {};

// The value must climb without falling back or passing 1. The cases cover 4, about 3.3 and 10 damp
// times, the last with steps as long as the damp time itself, where a plain integration could
// overshoot.
TEST_P(Damping, ConvergesWithoutOvershoot) {
    const auto [dampTime, step, steps] = GetParam();
    float last = 0.0f;
    for (int i = 0; i < steps; ++i) {
        anim.setFloat("speed", 1.0f, dampTime, step);
        const float v = anim.getFloat("speed");
        EXPECT_GE(v, last);
        EXPECT_LE(v, 1.0f);
        last = v;
    }
    EXPECT_NEAR(last, 1.0f, 0.02f);
    // Far from settled after one damp time's worth of a fifth of the steps.
    anim.setFloat("speed", 0.0f);
    // Integer division gives 16, 12 and 2 steps; a value already near 1 by then would mean that
    // the damping hardly slowed it.
    for (int i = 0; i < steps / 5; ++i)
        anim.setFloat("speed", 1.0f, dampTime, step);
    EXPECT_LT(anim.getFloat("speed"), 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Steps, Damping,
                         ::testing::Values(DampCase{2.0f, 0.1f, 80}, DampCase{0.3f, 1.0f / 60.0f, 60},
                                           DampCase{0.5f, 0.5f, 10}));

// Greater is strict: 0.5 against the threshold 0.5 stays idle and 0.6 leaves. This object has no
// "Head" child, so only the state is checked.
TEST_F(AnimatorTest, FloatConditionsCompareAgainstThreshold) {
    Animator& a = world.make("Deer").addComponent<Animator>();
    a.addParameter("speed", Animator::Parameter::Float);
    a.addState("idle", pose("idle", 0.0f));
    a.addState("run", pose("run", 1.0f));
    a.addTransition("idle", "run", 0.0f).when("speed", Animator::Compare::Greater, 0.5f);
    a.setFloat("speed", 0.5f);
    world.step(2);
    EXPECT_TRUE(a.isInState("idle"));
    a.setFloat("speed", 0.6f);
    world.step(1);
    EXPECT_TRUE(a.isInState("run"));
}

}  // namespace
