#include "engine/input/VirtualInput.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "tests/support/TestEngine.h"

namespace ww {
namespace {

class VirtualInputTest : public ::testing::Test {
protected:
    test::TestEngine te;
    Input& input = te.engine().input();
    VirtualInput& vi = te.engine().virtualInput();
};

// --- desktop keys
// -------------------------------------------------------------------------------------------

struct KeyCase {
    const char* label;
    Key key;
    const char* target;
    bool isAxis;
    float value;  // axis value, or 1 for a held button
};

class KeyMapping : public VirtualInputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMapping, KeyDrivesItsAxisOrButtonWhileHeld) {
    const KeyCase& c = GetParam();
    input.setKey(c.key, true);
    te.step();
    if (c.isAxis) {
        EXPECT_FLOAT_EQ(vi.axis(c.target), c.value);
    } else {
        EXPECT_TRUE(vi.button(c.target));
        EXPECT_TRUE(vi.buttonDown(c.target));
        te.step();
        EXPECT_TRUE(vi.button(c.target));
        EXPECT_FALSE(vi.buttonDown(c.target));
    }
    input.setKey(c.key, false);
    te.step();
    if (c.isAxis) {
        EXPECT_FLOAT_EQ(vi.axis(c.target), 0.0f);
    } else {
        EXPECT_FALSE(vi.button(c.target));
        EXPECT_TRUE(vi.buttonUp(c.target));
    }
}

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

TEST_F(VirtualInputTest, ShiftTurnsAWalkIntoARunAndOppositeKeysCancel) {
    input.setKey(Key::W, true);
    input.setKey(Key::LeftShift, true);
    te.step();
    EXPECT_FLOAT_EQ(vi.axis("Vertical"), 1.0f);  // above the 0.9 at which the hunter runs
    input.setKey(Key::A, true);
    input.setKey(Key::D, true);
    te.step();
    EXPECT_FLOAT_EQ(vi.axis("Horizontal"), 0.0f);
}

TEST_F(VirtualInputTest, WheelCyclesForOneFrame) {
    input.addWheel(-1.0f);
    te.step();  // a new frame clears the wheel first, so this frame saw nothing
    EXPECT_FLOAT_EQ(vi.axis("CycleWeapons"), 0.0f);
    te.step();
    input.addWheel(1.0f);  // as the event pump does during the frame's poll
    EXPECT_FLOAT_EQ(vi.axis("CycleWeapons"), 1.0f);
    te.step();
    EXPECT_FLOAT_EQ(vi.axis("CycleWeapons"), 0.0f);
}

// --- mouse buttons and controllers
// ----------------------------------------------------------------------------

struct MouseCase {
    MouseButton mouse;
    bool captured;
    const char* button;
    bool held;
};

class MouseMapping : public VirtualInputTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(MouseMapping, MouseButtonsMapOnlyWhereTheyShould) {
    const MouseCase& c = GetParam();
    vi.setPointerCaptured(c.captured);
    input.setMouseButton(c.mouse, true);
    te.step();
    EXPECT_EQ(vi.button(c.button), c.held);
}

INSTANTIATE_TEST_SUITE_P(Desktop, MouseMapping,
                         ::testing::Values(MouseCase{MouseButton::Right, false, "Aim", true},
                                           MouseCase{MouseButton::Middle, false, "Zoom", true},
                                           // Clicking menus must not fire: left fires only during play.
                                           MouseCase{MouseButton::Left, true, "Fire", true},
                                           MouseCase{MouseButton::Left, false, "Fire", false}));

struct PadCase {
    const char* label;
    GamepadState pad;
    const char* target;
    bool isAxis;
    float value;
};

GamepadState padWith(GamepadButton b) {
    GamepadState s;
    s.connected = true;
    s.setButton(b, true);
    return s;
}
GamepadState padStick(glm::vec2 left) {
    GamepadState s;
    s.connected = true;
    s.leftStick = left;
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
    input.setGamepad(c.pad);
    te.step();
    if (c.isAxis)
        EXPECT_NEAR(vi.axis(c.target), c.value, 1e-5f);
    else
        EXPECT_EQ(vi.button(c.target), c.value > 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Controller, PadMapping,
    ::testing::Values(PadCase{"StickUpIsForward", padStick({0.0f, -1.0f}), "Vertical", true, 1.0f},
                      PadCase{"StickRight", padStick({1.0f, 0.0f}), "Horizontal", true, 1.0f},
                      PadCase{"InsideDeadZone", padStick({0.15f, 0.0f}), "Horizontal", true, 0.0f},
                      PadCase{"DeadZoneRescaled", padStick({0.6f, 0.0f}), "Horizontal", true, 0.5f},
                      PadCase{"South", padWith(GamepadButton::South), "Jump", false, 1.0f},
                      PadCase{"East", padWith(GamepadButton::East), "Crouch", false, 1.0f},
                      PadCase{"North", padWith(GamepadButton::North), "CycleWeapons", false, 1.0f},
                      PadCase{"West", padWith(GamepadButton::West), "Reload", false, 1.0f},
                      PadCase{"RightShoulder", padWith(GamepadButton::RightShoulder), "Melee", false, 1.0f},
                      PadCase{"DPadUp", padWith(GamepadButton::DPadUp), "ThrowGrenade", false, 1.0f},
                      PadCase{"DPadRight", padWith(GamepadButton::DPadRight), "CycleWeapons", true, 1.0f},
                      PadCase{"LeftTrigger", padTriggers(0.8f, 0.0f), "Aim", false, 1.0f},
                      PadCase{"RightTrigger", padTriggers(0.0f, 0.8f), "Fire", false, 1.0f},
                      PadCase{"LightTrigger", padTriggers(0.0f, 0.3f), "Fire", false, 0.0f}),
    [](const auto& info) { return std::string(info.param.label); });

// --- look
// ---------------------------------------------------------------------------------------------------

TEST_F(VirtualInputTest, CapturedMouseMotionBecomesSmoothedLookSpeed) {
    vi.setPointerCaptured(true);
    // 10 px right and 4 px down per frame at 60 frames per second: 600 and 240 px/s.
    auto move = [&] {
        te.step();
        input.addPointerDelta({10.0f, 4.0f});
    };
    move();
    const float first = vi.axis("Mouse X");
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 30.0f);  // smoothed: not yet the full speed
    for (int i = 0; i < 30; ++i)
        move();
    EXPECT_NEAR(vi.axis("Mouse X"), 600.0f * vi.tuning.mouseSensitivity, 0.1f);
    EXPECT_NEAR(vi.axis("Mouse Y"), -240.0f * vi.tuning.mouseSensitivity, 0.1f);  // down looks down
}

TEST_F(VirtualInputTest, MouseMotionDoesNotLookWhileThePointerIsFree) {
    for (int i = 0; i < 10; ++i) {
        te.step();
        input.addPointerDelta({10.0f, 4.0f});
        EXPECT_FLOAT_EQ(vi.axis("Mouse X"), 0.0f);
    }
}

TEST_F(VirtualInputTest, LookPadDragCountsInTheFrameItArrives) {
    vi.tuning.lookSmoothing = 0.0f;
    te.step();
    vi.addLookDelta({-6.0f, 0.0f});
    EXPECT_NEAR(vi.axis("Mouse X"), -6.0f * 60.0f * vi.tuning.touchLookSensitivity, 1e-3f);
    te.step();
    EXPECT_FLOAT_EQ(vi.axis("Mouse X"), 0.0f);
}

// --- direct values
// ------------------------------------------------------------------------------------------

TEST_F(VirtualInputTest, SetAxisHoldsUntilChangedAndAddsToKeys) {
    vi.setAxis("Horizontal", 0.5f);
    vi.setAxis("Mouse X", 12.0f);
    te.step(100);
    EXPECT_FLOAT_EQ(vi.axis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(vi.axis("Mouse X"), 12.0f);
    input.setKey(Key::D, true);
    te.step();
    EXPECT_FLOAT_EQ(vi.axis("Horizontal"), 1.0f);  // clamped
    vi.setAxis("Horizontal", 0.0f);
    input.setKey(Key::D, false);
    te.step();
    EXPECT_FLOAT_EQ(vi.axis("Horizontal"), 0.0f);
}

TEST_F(VirtualInputTest, SetButtonHoldsAndReportsOneDownEdge) {
    vi.setButton("Jump", true);
    EXPECT_TRUE(vi.button("Jump"));  // at once, before any frame
    te.step();
    EXPECT_TRUE(vi.buttonDown("Jump"));
    te.step(50);
    EXPECT_TRUE(vi.button("Jump"));
    EXPECT_FALSE(vi.buttonDown("Jump"));
    vi.setButton("Jump", false);
    te.step();
    EXPECT_FALSE(vi.button("Jump"));
    EXPECT_TRUE(vi.buttonUp("Jump"));
}

TEST_F(VirtualInputTest, TapBetweenFramesGivesDownAndUpOnce) {
    te.step();
    vi.setButton("Crouch", true);
    vi.setButton("Crouch", false);
    te.step();
    EXPECT_TRUE(vi.buttonDown("Crouch"));
    EXPECT_TRUE(vi.buttonUp("Crouch"));
    EXPECT_FALSE(vi.button("Crouch"));
    te.step();
    EXPECT_FALSE(vi.buttonDown("Crouch"));
}

TEST_F(VirtualInputTest, KeyTappedWithinOnePollStillCounts) {
    te.step();
    input.setKey(Key::Space, true);
    input.setKey(Key::Space, false);
    EXPECT_TRUE(vi.buttonDown("Jump"));
    EXPECT_TRUE(vi.buttonUp("Jump"));
}

TEST_F(VirtualInputTest, ClearDirectReleasesEverythingSet) {
    vi.setAxis("Vertical", 1.0f);
    vi.setButton("Aim", true);
    te.step();
    EXPECT_TRUE(vi.buttonDown("Aim"));
    vi.clearDirect();
    te.step();
    EXPECT_FLOAT_EQ(vi.axis("Vertical"), 0.0f);
    EXPECT_FALSE(vi.button("Aim"));
    EXPECT_TRUE(vi.buttonUp("Aim"));
}

TEST_F(VirtualInputTest, UnknownNamesReadZeroAndLogOnce) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(vi.axis("Sprint"), 0.0f);
        EXPECT_FALSE(vi.button("Sprint"));
        vi.setAxis("Sprint", 1.0f);
        te.step();
    }
    EXPECT_EQ(Log::count("no axis named \"Sprint\""), 1);
    EXPECT_EQ(Log::count("no button named \"Sprint\""), 1);
    EXPECT_FALSE(vi.button("Horizontal"));  // an axis is not a button
    EXPECT_EQ(Log::count("no button named \"Horizontal\""), 1);
}

}  // namespace
}  // namespace ww
