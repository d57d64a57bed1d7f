/*
 * Steps a simulated engine through suspension and back, comparing per-frame counters on two
 * components and the engine's clocks. One component is left at its default and the other is
 * flagged to run while suspended, so the same steps show both what stops and what goes on. The
 * counters are fed by the update hooks and by an endless routine begun in the start hook.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// Counts its updates, late updates and the frames its routine was resumed in.
class Counter : public Component {
public:
    int updates = 0;
    int lateUpdates = 0;
    int routineFrames = 0;
    void onStart() override { startRoutine(count()); }
    void onUpdate() override { ++updates; }
    void onLateUpdate() override { ++lateUpdates; }
    Routine count() {
        for (;;) {
            co_await nextFrame();
            ++routineFrames;
        }
    }
};

TEST(Suspend, ASuspendedEngineRunsOnlyTheOverlaysAndResumesWithoutATimeJump) {
    test::TestEngine world(0.1);
    Counter& game = world.make("Game").addComponent<Counter>();
    Counter& overlay = world.make("Overlay").addComponent<Counter>();
    overlay.runsWhileSuspended = true;
    world.step(3);
    // The values are captured after the three warm-up steps, so the later checks measure only what
    // suspension changes and don't depend on which frame the first update or routine resume fell
    // in.
    const struct {
        int updates, lateUpdates, routineFrames;
    } before{game.updates, game.lateUpdates, game.routineFrames};
    const double time = world.engine().time().time();
    const double unscaled = world.engine().time().unscaledTime();
    const double real = world.engine().time().realtimeSinceStartup();

    world.engine().setSuspended(true);
    world.step(50);
    EXPECT_EQ(game.updates, before.updates);
    EXPECT_EQ(game.lateUpdates, before.lateUpdates);
    EXPECT_EQ(game.routineFrames, before.routineFrames);
    // The overlay misses no frame: 3 steps before the suspension and 50 during it.
    EXPECT_EQ(overlay.updates, 3 + 50);
    // Exact equality on doubles is intended, because a stopped clock must keep the very same
    // value, not a close one.
    EXPECT_EQ(world.engine().time().time(), time);
    EXPECT_EQ(world.engine().time().unscaledTime(), unscaled);
    EXPECT_FLOAT_EQ(world.engine().time().deltaTime(), 0.0f);
    // Real time runs on through the suspension: 50 steps of 0.1 s add 5.0 s.
    EXPECT_NEAR(world.engine().time().realtimeSinceStartup(), real + 5.0, 1e-6);

    // Five seconds away, and the first frame back is one frame's step.
    world.engine().setSuspended(false);
    world.step(1);
    EXPECT_EQ(game.updates, before.updates + 1);
    EXPECT_EQ(game.routineFrames, before.routineFrames + 1);
    EXPECT_NEAR(world.engine().time().deltaTime(), 0.1f, 1e-6);
    EXPECT_NEAR(world.engine().time().time(), time + 0.1, 1e-6);
}

TEST(Suspend, AComponentMadeWhileSuspendedStartsOnlyOnceTheGameIsBack) {
    test::TestEngine world;
    world.engine().setSuspended(true);
    // Made after the suspension began, so its start hook is still pending; the first step after
    // resuming must both start it and give it one update.
    Counter& late = world.make("Late").addComponent<Counter>();
    world.step(5);
    EXPECT_FALSE(late.hasStarted());
    world.engine().setSuspended(false);
    world.step(1);
    EXPECT_TRUE(late.hasStarted());
    EXPECT_EQ(late.updates, 1);
}

}  // namespace
