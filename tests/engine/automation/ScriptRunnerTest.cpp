/*
 * Runs short text scripts and checks both what they do to the engine and how their failures are
 * worded. The runner is given a callback that steps the test world, so a script's frames pass in
 * the same engine whose input, settings and objects the tests then read. A script is checked as a
 * whole first: an unknown or malformed line fails it before any frame passes. A well-formed line
 * that cannot be carried out fails only when it is reached.
 */
#include <gtest/gtest.h>

#include "engine/automation/InteractionCommands.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/OperationTable.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

class ScriptRunnerTest : public ::testing::Test {
protected:
    // The world is declared before the runner, so its engine exists when the runner is built. The
    // commands must be added before the first run, as an unknown one makes the script fail.
    ScriptRunnerTest() : runner(world.engine(), [this] { world.step(); }) { addInteractionCommands(runner); }
    int frame() { return world.engine().time().frameCount(); }

    test::TestEngine world;
    ScriptRunner runner;
    std::string failure;
};

TEST_F(ScriptRunnerTest, CommentsRunToTheEndOfTheLine) {
    ASSERT_TRUE(runner.run("# a whole line\nframes 2  # wait\nframes 1\t# and a tab\n", failure)) << failure;
    // 2 + 1 frames: the comments after the counts, one of them behind a tab, are not taken as
    // arguments.
    EXPECT_EQ(frame(), 3);
    // A hash opens a comment only at the start of a word, so the one in Level#3 belongs to the
    // value.
    ASSERT_TRUE(runner.run("set-setting Title Level#3 # a hash inside a word is text\n", failure)) << failure;
    EXPECT_EQ(world.engine().settings().getString("Title"), "Level#3");
}

TEST_F(ScriptRunnerTest, AnUnknownCommandStopsTheScriptBeforeAnyLineRuns) {
    EXPECT_FALSE(runner.run("frames 5\nset-setting Ran 1\nfrobnicate\n", failure));
    // Lines are counted from 1. The two lines above the bad one are valid, yet the frame count and
    // the setting below show that neither took effect.
    EXPECT_EQ(failure, "script line 3: frobnicate: unknown command \"frobnicate\" (nothing was run)");
    EXPECT_EQ(frame(), 0);
    EXPECT_FALSE(world.engine().settings().hasKey("Ran"));
}

TEST_F(ScriptRunnerTest, InputNamesMayHoldSpaces) {
    // The last word is the value and everything between it and the command is the name, here
    // "Mouse X".
    ASSERT_TRUE(runner.run("axis Mouse X 0.5\n", failure)) << failure;
    EXPECT_FLOAT_EQ(world.engine().virtualInput().axis("Mouse X"), 0.5f);
}

TEST_F(ScriptRunnerTest, FingersHoldTheTouchControlsTheyAreOnTogether) {
    startUi(world.engine());
    SceneObject& canvas = UiBuilder::canvas(world.engine().scenes().activeScene());
    UiBuilder::joystick(canvas, "Stick", {0.0f, 1.0f}, {170.0f, -170.0f}, 220.0f);
    UiBuilder::touchButton(canvas, "Fire", "FIRE", "Fire", {1.0f, 1.0f}, {-100.0f, -100.0f});
    const VirtualInput& input = world.engine().virtualInput();
    // Finger 1 moves up, which is negative y, and that raises Vertical. Its 150 is more than half
    // of the stick's size of 220, enough to bring the axis near its limit.
    ASSERT_TRUE(runner.run(
        "finger-down 1 Canvas/Stick\nfinger-move 1 0 -150\nfinger-down 2 Canvas/Fire 20 0\n", failure))
        << failure;
    EXPECT_GT(input.axis("Vertical"), 0.9f);
    EXPECT_TRUE(input.button("Fire"));
    // Fingers stay down between runs: this script lifts a finger that the previous one put down,
    // while finger 1 goes on holding the stick.
    ASSERT_TRUE(runner.run("finger-up 2\n", failure)) << failure;
    EXPECT_FALSE(input.button("Fire"));
    EXPECT_GT(input.axis("Vertical"), 0.9f);
    ASSERT_TRUE(runner.run("finger-up 1\n", failure)) << failure;
    EXPECT_FLOAT_EQ(input.axis("Vertical"), 0.0f);

    // Both lines are well formed and fail only on the state they meet: finger 1 has been lifted,
    // and an offset of 300 lands outside the button, on something else.
    EXPECT_FALSE(runner.run("finger-move 1 0 10\n", failure));
    EXPECT_NE(failure.find("finger 1 is not down"), std::string::npos) << failure;
    EXPECT_FALSE(runner.run("finger-down 3 Canvas/Fire 0 300\n", failure));
    EXPECT_NE(failure.find("\"Canvas/Fire\" is covered there by"), std::string::npos) << failure;
}

TEST_F(ScriptRunnerTest, MarksTellHowFarAnObjectHasMovedAndTurned) {
    SceneObject& deer = world.make("Deer");
    // The mark outlives the script that set it; the later runs measure from it.
    ASSERT_TRUE(runner.run("mark Deer\n", failure)) << failure;
    // A 3-4-5 triangle, so the distance moved is exactly 5.
    deer.transform().setPosition({3, 0, 4});
    // Turning is measured the short way round, so 270 degrees count as 90: 89 is reached and 91 is
    // not.
    deer.transform().setEulerAngles({0, 270, 0});
    EXPECT_TRUE(runner.run("expect-moved Deer 5\nexpect-turned Deer 89\n", failure)) << failure;
    EXPECT_FALSE(runner.run("expect-turned Deer 91\n", failure));
    EXPECT_NE(failure.find("Deer went only 90.00 degrees since its mark"), std::string::npos) << failure;
    EXPECT_FALSE(runner.run("expect-moved Stag 1\n", failure));
    EXPECT_NE(failure.find("Stag is no object"), std::string::npos) << failure;
}

/// Adds up the "Damage" it is sent.
class DamageRecorder : public Component {
public:
    float taken = 0.0f;
    void Damage(float amount) { taken += amount; }
    const OperationTable* operations() const override {
        // Built once and shared by all instances. It starts from a copy of the base's table, so
        // the inherited operations stay available next to "Damage".
        static const OperationTable table =
            OperationTable(Component::operations()).add("Damage", &DamageRecorder::Damage);
        return &table;
    }
};

TEST_F(ScriptRunnerTest, MessagesReachTheObjectAtAPathOrEveryLiveObjectWithATag) {
    std::vector<DamageRecorder*> deer;
    for (int i = 0; i < 3; ++i) {
        SceneObject& o = world.make("Deer" + std::to_string(i));
        o.setTag("Animal");
        deer.push_back(&o.addComponent<DamageRecorder>());
    }
    // An inactive object does not count as live, so the tag finds two of the three.
    deer[2]->sceneObject().setActive(false);
    ASSERT_TRUE(
        runner.run("expect-tag-count Animal 2\nsend-tag Animal Damage 1000\nsend Deer0 Damage 5\n", failure))
        << failure;
    // 1000 through the tag and 5 through the path; the second deer gets the tagged message alone.
    EXPECT_FLOAT_EQ(deer[0]->taken, 1005.0f);
    EXPECT_FLOAT_EQ(deer[1]->taken, 1000.0f);
    EXPECT_FLOAT_EQ(deer[2]->taken, 0.0f);
    EXPECT_FALSE(runner.run("expect-tag-count Animal 3\n", failure));
    EXPECT_NE(failure.find("2 live objects are tagged Animal"), std::string::npos) << failure;
    EXPECT_FALSE(runner.run("send-tag Wolf Damage 1\n", failure));
    EXPECT_NE(failure.find("no live object tagged Wolf"), std::string::npos) << failure;
    // The object exists but is inactive, so sending by path refuses it just as the tag passes it
    // over.
    EXPECT_FALSE(runner.run("send Deer2 Damage 1\n", failure));
    EXPECT_NE(failure.find("no live object at Deer2"), std::string::npos) << failure;
}

TEST_F(ScriptRunnerTest, AGameClosedDuringALineFailsTheScriptThere) {
    // The command itself reports success with an empty result. It is the runner that finds the
    // engine closed after the line and fails the script, naming that line.
    runner.addCommand("close", [this](std::string_view) -> ScriptRunner::Result {
        world.engine().device().quit();
        return std::nullopt;
    });
    EXPECT_FALSE(runner.run("frames 2\nclose\nframes 100\n", failure));
    EXPECT_EQ(failure, "script line 2: close: the game was closed before the script ended");
    // The two frames before the close have passed, and none of the 100 after it.
    EXPECT_EQ(frame(), 2);
}

TEST_F(ScriptRunnerTest, ThePointerIsCapturedOrFree) {
    VirtualInput& input = world.engine().virtualInput();
    // For each state the matching expectation must pass and the opposite one must fail with a
    // message naming the actual state.
    for (const bool captured : {true, false}) {
        input.setPointerCaptured(captured);
        EXPECT_TRUE(runner.run(captured ? "expect-pointer captured\n" : "expect-pointer free\n", failure))
            << failure;
        EXPECT_FALSE(runner.run(captured ? "expect-pointer free\n" : "expect-pointer captured\n", failure));
        EXPECT_NE(failure.find(captured ? "the pointer is captured" : "the pointer is free"),
                  std::string::npos)
            << failure;
    }
}

struct BadLine {
    const char* line;
    const char* why;
};
// GoogleTest finds this overload by the argument's type and prints the script line for a failing
// case in place of the raw bytes of the struct.
void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.line;
}
class ScriptBadLine : public ScriptRunnerTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ScriptBadLine, IsRefusedBeforeTheScriptStarts) {
    // A valid line goes first, so a frame count of 0 proves that the bad line was found before
    // anything ran.
    EXPECT_FALSE(runner.run(std::string("frames 1\n") + GetParam().line, failure));
    EXPECT_NE(failure.find(GetParam().why), std::string::npos) << failure;
    EXPECT_NE(failure.find("(nothing was run)"), std::string::npos) << failure;
    EXPECT_EQ(frame(), 0);
}

// The lines cover missing words, unknown names, text in place of numbers, and values that parse
// but cannot be used, such as nan, inf or 1e39, which is beyond the largest float of about 3.4e38.
// The expected text may be any part of the message.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptBadLine,
    ::testing::Values(
        BadLine{"seconds nan", "seconds needs a duration from 0 to 3600 seconds"},
        BadLine{"seconds inf", "seconds needs a duration"}, BadLine{"seconds -1", "seconds needs a duration"},
        BadLine{"realseconds 1e18", "realseconds needs a duration from 0 to 3600 seconds"},
        BadLine{"frames 99999999", "frames needs a count from 0 to 216000"},
        BadLine{"frames lots", "frames needs a count"},
        BadLine{"axis Vertical nan", "axis needs a name and a value"},
        BadLine{"axis 1", "axis needs a name and a value"},
        BadLine{"button Jump sideways", "button needs a name and down or up"},
        BadLine{"key Hyper", "no key named Hyper"},
        BadLine{"drag Canvas/Row -300", "drag needs a path and two distances"},
        BadLine{"finger-down 0 Canvas/Fire", "finger-down needs a finger from 1 to 99"},
        BadLine{"finger-down 1 Canvas/Fire 10", "finger-down needs a finger"},
        BadLine{"finger-move 1 up", "finger-move needs a finger from 1 to 99 and two"},
        BadLine{"finger-up one", "finger-up needs a finger from 1 to 99"},
        BadLine{"expect-moved Player far", "expect-moved needs a path and a distance"},
        BadLine{"set-setting Volume 1e39", "beyond the range of a stored number"},
        BadLine{"screenshot", "screenshot needs a file"},
        BadLine{"send-tag Animal", "send-tag needs a target and a message"},
        BadLine{"send Player", "send needs a target and a message"},
        BadLine{"expect-tag-count Animal many", "expect-tag-count needs a tag and a whole number"},
        BadLine{"expect-tag-count Animal 4e33", "expect-tag-count needs a tag and a whole number"},
        BadLine{"expect-pointer locked", "expect-pointer needs captured or free"},
        BadLine{"pad-button Turbo down", "pad-button needs a button"},
        BadLine{"pad-stick up 0 1", "pad-stick needs left or right and X Y from -1 to 1"},
        BadLine{"pad-stick left 0 1.5", "pad-stick needs left or right"},
        BadLine{"pad-trigger right -0.5", "pad-trigger needs left or right and a pull from 0 to 1"}));

}  // namespace
