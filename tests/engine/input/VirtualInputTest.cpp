/*
 * Checks how keys, mouse, pads, look drags and directly set values turn into the named axes and
 * buttons that gameplay reads. A test puts raw state into Input or calls VirtualInput, steps the
 * engine and compares what the probe recorded during that frame's update. Down and up edges last
 * for one frame and are read through the probe, while axes and held buttons can also be asked of
 * `vi` after a step. Tables of cases cover the plain mappings; single tests cover smoothing,
 * pointer capture, quick taps and unknown names.
 */
#include "engine/input/VirtualInput.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "tests/engine/input/Probe.h"
#include "tests/support/TestEngine.h"

namespace ww {
namespace {

/// What gameplay saw of one axis or button in the last frame's update.
struct Reading {
    float axis = 0.0f;
    bool held = false, down = false, up = false;
};

class VirtualInputTest : public ::testing::Test {
protected:
    /// Watches `name` from inside every frame from now on.
    void watch(std::string name, bool isAxis) {
        // The name is captured by value because the lambda runs long after this call has returned.
        // Setting onFrame again replaces the earlier watch, so one name is watched at a time.
        probe.onFrame = [this, name, isAxis] {
            // Asks only for the kind that is wanted, because a query of the wrong kind logs an
            // unknown name. For an axis the three flags stay false.
            seen = isAxis ? Reading{vi.axis(name)}
                          : Reading{0.0f, vi.button(name), vi.buttonDown(name), vi.buttonUp(name)};
        };
    }

    // Declared first because the members below take references from it as they are initialised.
    test::TestEngine te;
    Input& input = te.engine().input();
    VirtualInput& vi = te.engine().virtualInput();
    test::Probe& probe = te.make("probe").addComponent<test::Probe>();
    Reading seen;
};

// --- desktop keys
// -------------------------------------------------------------------------------------------

struct KeyCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* label;
    Key key;
    const char* target;
    // The name alone does not settle this: "CycleWeapons" exists both as an axis and as a button.
    bool isAxis;
    float value;  // axis value; buttons are held
};

class KeyMapping : public VirtualInputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMapping, KeyDrivesItsAxisOrButtonWhileHeld) {
    const KeyCase& c = GetParam();
    watch(c.target, c.isAxis);
    // The key stays down until it is set to false, so later steps need no new call.
    input.setKey(c.key, true);
    te.step();
    if (c.isAxis) {
        EXPECT_FLOAT_EQ(seen.axis, c.value);
    } else {
        EXPECT_TRUE(seen.held && seen.down);
        // A second frame with the key still down separates the held state from the down edge,
        // which must have passed.
        te.step();
        EXPECT_TRUE(seen.held);
        EXPECT_FALSE(seen.down);
    }
    input.setKey(c.key, false);
    te.step();
    EXPECT_FLOAT_EQ(seen.axis, 0.0f);
    EXPECT_FALSE(seen.held);
    // Only a button reports an up edge; in the axis cases the watch leaves the flag false.
    EXPECT_EQ(seen.up, !c.isAxis);
}

// Movement keys give 0.8 instead of 1, which leaves room for shift to raise it. Q and E drive
// "CycleWeapons" as an axis with a direction, while Tab presses the button of that name.
INSTANTIATE_TEST_SUITE_P(
    Desktop, KeyMapping,
    ::testing::Values(
        KeyCase{"W", Key::W, "Vertical", true, 0.8f}, KeyCase{"Up", Key::Up, "Vertical", true, 0.8f},
        KeyCase{"S", Key::S, "Vertical", true, -0.8f}, KeyCase{"Down", Key::Down, "Vertical", true, -0.8f},
        KeyCase{"A", Key::A, "Horizontal", true, -0.8f},
        KeyCase{"Left", Key::Left, "Horizontal", true, -0.8f}, KeyCase{"D", Key::D, "Horizontal", true, 0.8f},
        KeyCase{"Right", Key::Right, "Horizontal", true, 0.8f},
        KeyCase{"Q", Key::Q, "CycleWeapons", true, -1.0f}, KeyCase{"E", Key::E, "CycleWeapons", true, 1.0f},
        KeyCase{"Space", Key::Space, "Jump", false, 1.0f}, KeyCase{"C", Key::C, "Crouch", false, 1.0f},
        KeyCase{"LeftCtrl", Key::LeftCtrl, "Crouch", false, 1.0f},
        KeyCase{"Tab", Key::Tab, "CycleWeapons", false, 1.0f},
        KeyCase{"G", Key::G, "ThrowGrenade", false, 1.0f}, KeyCase{"V", Key::V, "Melee", false, 1.0f},
        KeyCase{"F", Key::F, "Melee", false, 1.0f}, KeyCase{"Z", Key::Z, "Zoom", false, 1.0f},
        KeyCase{"R", Key::R, "Reload", false, 1.0f}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(VirtualInputTest, ShiftTurnsAWalkIntoARun) {
    watch("Vertical", true);
    input.setKey(Key::W, true);
    input.setKey(Key::LeftShift, true);
    te.step();
    EXPECT_FLOAT_EQ(seen.axis, 1.0f);  // above the 0.9 at which the hunter runs
}

TEST_F(VirtualInputTest, OppositeKeysCancel) {
    watch("Horizontal", true);
    input.setKey(Key::A, true);
    // -0.8 from A and +0.8 from D add up to 0.
    input.setKey(Key::D, true);
    te.step();
    EXPECT_FLOAT_EQ(seen.axis, 0.0f);
}

TEST_F(VirtualInputTest, WheelCyclesForOneFrame) {
    watch("CycleWeapons", true);
    input.addWheel(1.0f);
    te.step();
    EXPECT_FLOAT_EQ(seen.axis, 1.0f);
    te.step();
    EXPECT_FLOAT_EQ(seen.axis, 0.0f);
    // Two notches still give -1: the axis carries the direction, not the amount.
    input.addWheel(-2.0f);
    te.step();
    EXPECT_FLOAT_EQ(seen.axis, -1.0f);
}

// --- mouse buttons and controllers
// ----------------------------------------------------------------------------

struct MouseCase {
    MouseButton mouse;
    // Whether the pointer is captured, as it is during play.
    bool captured;
    const char* button;
    bool held;
};

class MouseMapping : public VirtualInputTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(MouseMapping, MouseButtonsMapOnlyWhereTheyShould) {
    const MouseCase& c = GetParam();
    watch(c.button, false);
    // Has to be set before the step, since it decides whether the left button counts as "Fire".
    vi.setPointerCaptured(c.captured);
    input.setMouseButton(c.mouse, true);
    te.step();
    EXPECT_EQ(seen.held, c.held);
    EXPECT_EQ(seen.down, c.held);
}

INSTANTIATE_TEST_SUITE_P(Desktop, MouseMapping,
                         ::testing::Values(MouseCase{MouseButton::Right, false, "Aim", true},
                                           MouseCase{MouseButton::Middle, false, "Zoom", true},
                                           // Clicking menus must not fire: left fires only during play.
                                           MouseCase{MouseButton::Left, true, "Fire", true},
                                           MouseCase{MouseButton::Left, false, "Fire", false}));

// SdlEventPumpTest.cpp has a different struct of this name in the same outer namespace; the
// unnamed namespaces keep the two apart.
struct PadCase {
    const char* label;
    GamepadState pad;
    const char* target;
    bool isAxis;
    float value;  // axis value, or 1 / 0 for a held / free button
};

GamepadState padWith(GamepadButton b) {
    GamepadState s;
    s.connected = true;
    s.setButton(b, true);
    return s;
}
// Stick values keep the pad's own direction, where up is negative Y; turning it round is left to
// the mapping under test.
GamepadState padSticks(glm::vec2 left, glm::vec2 right = {0.0f, 0.0f}) {
    GamepadState s;
    s.connected = true;
    s.leftStick = left;
    s.rightStick = right;
    return s;
}
GamepadState padTriggers(float left, float right) {
    GamepadState s;
    s.connected = true;
    s.leftTrigger = left;
    s.rightTrigger = right;
    return s;
}

class PadMapping : public VirtualInputTest, public ::testing::WithParamInterface<PadCase> {};

TEST_P(PadMapping, ControllerDrivesAxesAndButtons) {
    const PadCase& c = GetParam();
    // With smoothing on, a look axis would not reach its full value in the single step below.
    vi.tuning.lookSmoothing = 0.0f;
    watch(c.target, c.isAxis);
    input.setGamepad(c.pad);
    te.step();
    if (c.isAxis)
        EXPECT_NEAR(seen.axis, c.value, 1e-4f);
    else
        EXPECT_EQ(seen.held, c.value > 0.0f);
}

// The stick cases fit a dead zone of 0.2 with the rest stretched over the full range: 0.15 gives
// 0, and 0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5. A trigger counts as held at 0.8 but not at 0.3,
// so its threshold lies between them.
INSTANTIATE_TEST_SUITE_P(
    Controller, PadMapping,
    ::testing::Values(PadCase{"StickUpIsForward", padSticks({0.0f, -1.0f}), "Vertical", true, 1.0f},
                      PadCase{"StickRight", padSticks({1.0f, 0.0f}), "Horizontal", true, 1.0f},
                      PadCase{"InsideDeadZone", padSticks({0.15f, 0.0f}), "Horizontal", true, 0.0f},
                      PadCase{"DeadZoneRescaled", padSticks({0.6f, 0.0f}), "Horizontal", true, 0.5f},
                      PadCase{"RightStickLooks", padSticks({}, {1.0f, 0.0f}), "Mouse X", true, 60.0f},
                      PadCase{"RightStickUpLooksUp", padSticks({}, {0.0f, -1.0f}), "Mouse Y", true, 60.0f},
                      PadCase{"South", padWith(GamepadButton::South), "Jump", false, 1.0f},
                      PadCase{"East", padWith(GamepadButton::East), "Crouch", false, 1.0f},
                      PadCase{"North", padWith(GamepadButton::North), "CycleWeapons", false, 1.0f},
                      PadCase{"West", padWith(GamepadButton::West), "Reload", false, 1.0f},
                      PadCase{"LeftShoulder", padWith(GamepadButton::LeftShoulder), "Zoom", false, 1.0f},
                      PadCase{"RightShoulder", padWith(GamepadButton::RightShoulder), "Melee", false, 1.0f},
                      PadCase{"DPadUp", padWith(GamepadButton::DPadUp), "ThrowGrenade", false, 1.0f},
                      PadCase{"DPadRight", padWith(GamepadButton::DPadRight), "CycleWeapons", true, 1.0f},
                      PadCase{"DPadLeft", padWith(GamepadButton::DPadLeft), "CycleWeapons", true, -1.0f},
                      PadCase{"LeftTrigger", padTriggers(0.8f, 0.0f), "Aim", false, 1.0f},
                      PadCase{"RightTrigger", padTriggers(0.0f, 0.8f), "Fire", false, 1.0f},
                      PadCase{"LightTrigger", padTriggers(0.0f, 0.3f), "Fire", false, 0.0f}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(VirtualInputTest, AScriptedPadPlaysAlongsideTheRealOneAndOutlastsItsFrames) {
    vi.tuning.lookSmoothing = 0.0f;
    GamepadState scripted = padSticks({0.0f, -1.0f});
    scripted.rightTrigger = 1.0f;
    // Kept apart from the platform's pad, so the setGamepad calls below do not overwrite it.
    input.setScriptedGamepad(scripted);
    input.setGamepad(padWith(GamepadButton::South));  // the platform's pad, set again each frame
    watch("Jump", false);
    te.step();
    EXPECT_TRUE(seen.held);
    // The real pad's stick is at rest here, so the full push comes from the scripted one, while
    // the jump came from the real one.
    EXPECT_NEAR(vi.axis("Vertical"), 1.0f, 1e-4f);
    input.setGamepad(padSticks({0.0f, 0.5f}));  // the real stick pushed less far loses
    te.step();
    // The new real state has no button down, so the jump ends even though the scripted pad is
    // still in place.
    EXPECT_FALSE(seen.held);
    EXPECT_NEAR(vi.axis("Vertical"), 1.0f, 1e-4f);
    // Comes from the scripted trigger, set once and still held two frames later.
    EXPECT_TRUE(vi.button("Fire"));
}

// --- look
// ---------------------------------------------------------------------------------------------------

TEST_F(VirtualInputTest, CapturedMouseMotionBecomesSmoothedLookSpeed) {
    glm::vec2 look{0.0f};
    // Both axes are needed at once, and watch() records only one name.
    probe.onFrame = [&] { look = {vi.axis("Mouse X"), vi.axis("Mouse Y")}; };
    vi.setPointerCaptured(true);
    // 10 px right and 4 px down every frame at 60 frames per second: 600 and 240 px/s.
    auto moveOneFrame = [&] {
        // Motion counts for a single frame, so it has to be added again before each step.
        input.addPointerDelta({10.0f, 4.0f});
        te.step();
    };
    moveOneFrame();
    EXPECT_GT(look.x, 0.0f);
    EXPECT_LT(look.x, 600.0f * vi.tuning.mouseSensitivity);  // smoothed: not yet the full speed
    // Thirty more frames are half a second, long enough for the smoothed value to come within 0.1
    // of the full speed.
    for (int i = 0; i < 30; ++i)
        moveOneFrame();
    EXPECT_NEAR(look.x, 600.0f * vi.tuning.mouseSensitivity, 0.1f);
    EXPECT_NEAR(look.y, -240.0f * vi.tuning.mouseSensitivity, 0.1f);  // moving down looks down
    for (int i = 0; i < 30; ++i)
        te.step();
    EXPECT_NEAR(look.x, 0.0f, 0.1f);  // and it settles when the mouse stops
}

TEST_F(VirtualInputTest, FirstPointerPositionIsNoLookFlungToTheCorner) {
    watch("Mouse Y", true);
    vi.setPointerCaptured(true);
    // A first position has no earlier one to be measured from. Taken as a move from (0, 0), it
    // would swing the view by 360 pixels' worth.
    input.setPointer({640.0f, 360.0f}, false);  // where the pointer already was when the window opened
    te.step();
    EXPECT_FLOAT_EQ(seen.axis, 0.0f);
    // 10 pixels further down the screen, where Y grows downwards, so the look axis has to go
    // negative.
    input.setPointer({640.0f, 370.0f}, false);  // a real move after that does look
    te.step();
    EXPECT_LT(seen.axis, 0.0f);
}

TEST_F(VirtualInputTest, MouseMotionDoesNotLookWhileThePointerIsFree) {
    watch("Mouse X", true);
    // The pointer is not captured here. Checking each of ten frames would also show motion that
    // leaked in slowly through the smoothing.
    for (int i = 0; i < 10; ++i) {
        input.addPointerDelta({10.0f, 4.0f});
        te.step();
        EXPECT_FLOAT_EQ(seen.axis, 0.0f);
    }
}

TEST_F(VirtualInputTest, LookPadDragCountsInTheFrameItArrives) {
    watch("Mouse X", true);
    vi.tuning.lookSmoothing = 0.0f;
    // A drag of -6 within one frame of 1/60 s is a speed of -360 per second before the sensitivity
    // is applied. The pointer need not be captured for it.
    vi.addLookDelta({-6.0f, 0.0f});
    te.step();
    EXPECT_NEAR(seen.axis, -6.0f * 60.0f * vi.tuning.touchLookSensitivity, 1e-3f);
    // The drag was used up by the frame before, so without a new one the axis falls back to 0.
    te.step();
    EXPECT_FLOAT_EQ(seen.axis, 0.0f);
}

// --- direct values
// ------------------------------------------------------------------------------------------

TEST_F(VirtualInputTest, SetAxisHoldsUntilChangedAndAddsToKeys) {
    watch("Horizontal", true);
    vi.setAxis("Horizontal", 0.5f);
    vi.setAxis("Mouse X", 12.0f);
    te.step(100);
    EXPECT_FLOAT_EQ(seen.axis, 0.5f);
    // Look axes are speeds, so a set value of 12 comes through whole and is not cut to 1.
    EXPECT_FLOAT_EQ(vi.axis("Mouse X"), 12.0f);
    // 0.5 set directly plus 0.8 from the key makes 1.3, which is over the limit of 1.
    input.setKey(Key::D, true);
    te.step();
    EXPECT_FLOAT_EQ(seen.axis, 1.0f);  // clamped
    vi.setAxis("Horizontal", 0.0f);
    input.setKey(Key::D, false);
    te.step();
    EXPECT_FLOAT_EQ(seen.axis, 0.0f);
}

TEST_F(VirtualInputTest, SetButtonHoldsAndReportsOneDownEdge) {
    watch("Jump", false);
    vi.setButton("Jump", true);
    EXPECT_TRUE(vi.button("Jump"));  // at once, before any frame
    te.step();
    EXPECT_TRUE(seen.down);
    // The button is still set, but the down edge belonged to the first frame only.
    te.step(50);
    EXPECT_TRUE(seen.held);
    EXPECT_FALSE(seen.down);
    vi.setButton("Jump", false);
    te.step();
    EXPECT_FALSE(seen.held);
    EXPECT_TRUE(seen.up);
}

TEST_F(VirtualInputTest, TapBetweenFramesGivesDownAndUpOnce) {
    watch("Crouch", false);
    te.step();
    vi.setButton("Crouch", true);
    // Press and release both fall between two frames, so the next frame finds the button free
    // again. The edges have to be remembered apart from the held state, or the tap would be lost.
    vi.setButton("Crouch", false);
    te.step();
    EXPECT_TRUE(seen.down);
    EXPECT_TRUE(seen.up);
    EXPECT_FALSE(seen.held);
    // One more frame shows that the remembered press is not reported twice.
    te.step();
    EXPECT_FALSE(seen.down);
}

TEST_F(VirtualInputTest, KeyTappedWithinOnePollStillCounts) {
    watch("Jump", false);
    input.setKey(Key::Space, true);
    // The same rule for a real key: both changes arrive before the step, and both edges must still
    // show.
    input.setKey(Key::Space, false);
    te.step();
    EXPECT_TRUE(seen.down);
    EXPECT_TRUE(seen.up);
}

TEST_F(VirtualInputTest, ClearDirectReleasesEverythingSet) {
    watch("Aim", false);
    vi.setAxis("Vertical", 1.0f);
    vi.setButton("Aim", true);
    te.step();
    // Clearing counts as a release, so a button that was held still reports its up edge in the
    // next frame.
    vi.clearDirect();
    te.step();
    EXPECT_FLOAT_EQ(vi.axis("Vertical"), 0.0f);
    EXPECT_FALSE(seen.held);
    EXPECT_TRUE(seen.up);
}

TEST_F(VirtualInputTest, UnknownNamesReadZeroAndLogOnce) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(vi.axis("Sprint"), 0.0f);
        EXPECT_FALSE(vi.button("Sprint"));
        // Setting an unknown axis has no effect and adds no second message, since axis() has
        // already logged this name.
        vi.setAxis("Sprint", 1.0f);
        te.step();
    }
    EXPECT_EQ(Log::count("no axis named \"Sprint\""), 1);
    EXPECT_EQ(Log::count("no button named \"Sprint\""), 1);
    EXPECT_FALSE(vi.button("Horizontal"));  // an axis is not a button
    // The message is counted by kind and name: "Sprint" was logged once as an axis and once as a
    // button, and this name gets an entry of its own.
    EXPECT_EQ(Log::count("no button named \"Horizontal\""), 1);
}

}  // namespace
}  // namespace ww
