/*
 * Checks when routines resume and when delayed calls by name run, by stepping an engine at 0.1 s a
 * frame and reading counters on small components. Both are tied to the component that started
 * them, so the tests also deactivate or destroy the owner and change the time scale while a wait
 * is pending. Steps are chosen to end clearly before or after a deadline, so rounding of the 0.1 s
 * steps can't decide a result.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/OperationTable.h"
#include "engine/platform/Log.h"
#include "engine/time/Routine.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// Counts how far its routine got; the routine waits in the way the test asks.
class Waiter : public Component {
public:
    int reached = 0;
    Routine scaled(float s) {
        co_await waitSeconds(s);
        reached = 1;
    }
    Routine real(float s) {
        co_await waitRealtime(s);
        reached = 1;
    }
    Routine frames() {
        co_await nextFrame();
        reached = 1;
        co_await nextFrame();
        reached = 2;
    }
    Routine until() {
        // A local of the coroutine lives in its frame, so the predicate stays valid across the
        // suspension. It reads the component's flag through the captured pointer each time it is
        // asked.
        auto flagSet = [this] { return flag; };
        co_await waitUntil(flagSet);
        reached = 1;
    }
    bool flag = false;
};

class Routines : public ::testing::Test {
protected:
    test::TestEngine world{0.1};
    Waiter& waiter = world.make("w").addComponent<Waiter>();
};

// The two waits sit on different components so that each has its own counter. At scale zero 1.2 s
// of steps finish only the real-time wait; the scaled one still needs its full second, which the
// second 1.2 s supplies.
TEST_F(Routines, RealtimeWaitFinishesAtTimeScaleZeroWhileScaledWaitDoesNot) {
    Waiter& other = world.make("o").addComponent<Waiter>();
    waiter.startRoutine(waiter.real(1.0f));
    other.startRoutine(other.scaled(1.0f));
    world.engine().time().setTimeScale(0.0f);
    world.stepSeconds(1.2);
    EXPECT_EQ(waiter.reached, 1);
    EXPECT_EQ(other.reached, 0);
    world.engine().time().setTimeScale(1.0f);
    world.stepSeconds(1.2);
    EXPECT_EQ(other.reached, 1);
}

// Four steps make 0.4 s, short of the 0.5 s wait, and six make 0.6 s, past it. The fifth step,
// right on the limit, is not checked.
TEST_F(Routines, ScaledWaitTakesItsTime) {
    waiter.startRoutine(waiter.scaled(0.5f));
    world.step(4);
    EXPECT_EQ(waiter.reached, 0);
    world.step(2);
    EXPECT_EQ(waiter.reached, 1);
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
    waiter.startRoutine(waiter.frames());
    EXPECT_EQ(waiter.reached, 0);
    world.step();
    EXPECT_EQ(waiter.reached, 1);
    world.step();
    EXPECT_EQ(waiter.reached, 2);
}

TEST_F(Routines, WaitUntilResumesWhenPredicateHolds) {
    waiter.startRoutine(waiter.until());
    // Three steps with the flag down show that the routine keeps waiting; the first step after it
    // is raised resumes it.
    world.step(3);
    EXPECT_EQ(waiter.reached, 0);
    waiter.flag = true;
    world.step();
    EXPECT_EQ(waiter.reached, 1);
}

// Deactivation drops the routine rather than pausing it, so making the owner active again doesn't
// bring it back, even though 1.0 s is far more than the 0.2 s it was waiting for.
TEST_F(Routines, DeactivatingOwnerStopsRoutineForGood) {
    waiter.startRoutine(waiter.scaled(0.2f));
    waiter.sceneObject().setActive(false);
    world.step();
    waiter.sceneObject().setActive(true);
    world.stepSeconds(1.0);
    EXPECT_EQ(waiter.reached, 0);
    EXPECT_EQ(world.engine().routines().count(), 0u);
}

TEST_F(Routines, DestroyingOwnerDropsRoutine) {
    waiter.startRoutine(waiter.scaled(0.2f));
    destroy(waiter.sceneObject());
    world.stepSeconds(1.0);
    // Only the engine's routine count is read here, since the waiter has been destroyed with its
    // object and must not be touched.
    EXPECT_EQ(world.engine().routines().count(), 0u);
}

/// A component with one named operation, for delayed calls.
class Counter : public Component {
public:
    // Shared by every instance, so a test that reads it has to reset it first.
    static inline int allCalls = 0;  // outlives the component
    int calls = 0;
    float last = 0;
    void Tick() {
        ++calls;
        ++allCalls;
    }
    void Add(float v) { last = v; }
    // invoke() names its target by string, and this table maps the strings to methods. It extends
    // the base class's operations and, being a static local, is built once and stays valid for the
    // pointer returned.
    const OperationTable* operations() const override {
        static const OperationTable table =
            OperationTable(Component::operations()).add("Tick", &Counter::Tick).add("Add", &Counter::Add);
        return &table;
    }
};

TEST(DelayedCall, RunsOnceAfterScaledSeconds) {
    test::TestEngine world(0.1);
    Counter& c = world.make("c").addComponent<Counter>();
    c.invoke("Tick", 0.5f);
    EXPECT_TRUE(c.isInvoking("Tick"));
    world.step(4);
    EXPECT_EQ(c.calls, 0);
    world.step(2);
    EXPECT_EQ(c.calls, 1);
    // Ten further steps would show a repeat if the call stayed scheduled after running.
    world.step(10);
    EXPECT_EQ(c.calls, 1);
    EXPECT_FALSE(c.isInvoking("Tick"));
}

TEST(DelayedCall, ToDestroyedComponentNeverRuns) {
    test::TestEngine world(0.1);
    Counter& c = world.make("c").addComponent<Counter>();
    Counter::allCalls = 0;
    c.invoke("Tick", 0.2f);
    destroy(c.sceneObject());
    world.stepSeconds(1.0);
    // The static count is used because the component no longer exists to be asked.
    EXPECT_EQ(Counter::allCalls, 0);
    EXPECT_TRUE(world.scene().objects().empty());
}

TEST(DelayedCall, StandsStillAtTimeScaleZeroAndCanBeCancelled) {
    test::TestEngine world(0.1);
    Counter& c = world.make("c").addComponent<Counter>();
    c.invoke("Tick", 0.2f);
    world.engine().time().setTimeScale(0.0f);
    world.stepSeconds(1.0);
    EXPECT_EQ(c.calls, 0);
    // The call is still pending here, as no scaled time has passed. Without the cancel it would
    // run within the next second, 0.2 s after the scale returns to 1.
    c.cancelInvoke("Tick");
    world.engine().time().setTimeScale(1.0f);
    world.stepSeconds(1.0);
    EXPECT_EQ(c.calls, 0);
}

TEST(DelayedCall, UnknownOperationLogsAnError) {
    test::TestEngine world(0.1);
    Counter& c = world.make("c").addComponent<Counter>();
    // The name isn't checked by a return value; after a step the mistake shows up as a logged
    // error.
    c.invoke("Nope", 0.0f);
    world.step();
    EXPECT_TRUE(Log::contains("has no operation \"Nope\""));
}

}  // namespace
