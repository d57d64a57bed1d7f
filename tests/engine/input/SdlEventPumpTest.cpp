/*
 * Feeds the event pump with pushed SDL events or a virtual pad and checks what gameplay then
 * reads. An event waits in SDL's queue until te.step() runs a frame; the pump translates it into
 * input state, and the probe's onFrame copies that state during the update. Edges and ended
 * touches have to be caught in the probe, because they no longer show once the step returns, while
 * held states can also be read afterwards. The controller fixture extends the basic one, so its
 * set-up and tear-down wrap around the base versions in a fixed order.
 */
#include "engine/input/SdlEventPump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "tests/engine/input/Probe.h"
#include "tests/support/TestEngine.h"

namespace ww {
namespace {

// Feeds the pump through SDL's own queue: the events subsystem runs without a display.
class SdlEventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Events left in the queue by an earlier test would otherwise reach this test's pump.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Engine& engine = te.engine();
        engine.addSystem<SdlEventPump>(engine.input(), engine.virtualInput(), engine.device());
    }
    // Balances the init in SetUp, since SDL counts how often each subsystem was started.
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // SDL copies the event into its queue, so a local one will do. The result is 1 when queued, 0
    // when filtered out and negative on error. A failed ASSERT leaves only this helper, not the
    // calling test.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // SDL gives finger positions as fractions of the window, from 0 to 1. The default device id
    // differs from SDL_MOUSE_TOUCHID, so the touch counts as a real one.
    static void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    // Here positions are in pixels, and `which` tells a real mouse from SDL_TOUCH_MOUSEID, the id
    // SDL uses for mouse events it makes from touches.
    static void mouseButton(Uint32 type, Uint32 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    // Only the scancode is filled in, not the layout-dependent keycode, so the mapping has to work
    // from the scancode.
    static void key(Uint32 type, SDL_Scancode sc, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = sc;
        e.key.repeat = repeat;
        push(e);
    }
    /// Finger `id` as gameplay saw it in the last frame, or null.
    const Touch* touch(long id) const {
        // The result points into `touches` and goes stale at the next step, when the probe assigns
        // the vector again.
        for (const Touch& t : touches)
            if (t.id == id)
                return &t;
        return nullptr;
    }

    // Has to stay the first member: the ones below are initialised from it in order of
    // declaration.
    test::TestEngine te;
    Input& input = te.engine().input();
    test::Probe& probe = te.make("probe").addComponent<test::Probe>();
    std::vector<Touch> touches;
};

TEST_F(SdlEventPumpTest, SeveralFingersAreTrackedSeparately) {
    probe.onFrame = [&] { touches = input.touches(); };
    // Joystick thumb on the left, look thumb on the right (window 1280x720 when there is no window).
    finger(SDL_FINGERDOWN, 7, 0.1f, 0.8f);
    finger(SDL_FINGERDOWN, 9, 0.75f, 0.5f);
    te.step();
    ASSERT_EQ(touches.size(), 2u);
    // 0.1 * 1280 = 128 and 0.8 * 720 = 576.
    EXPECT_EQ(touch(7)->position, glm::vec2(128.0f, 576.0f));
    EXPECT_EQ(touch(9)->phase, Touch::Phase::Began);

    finger(SDL_FINGERMOTION, 9, 0.8f, 0.5f);
    te.step();
    // Finger 7 sent no event this time but is still down, so it stays in the list as Stationary.
    EXPECT_EQ(touch(7)->phase, Touch::Phase::Stationary);
    EXPECT_EQ(touch(9)->phase, Touch::Phase::Moved);
    // The move from 0.75 to 0.8 is 0.05 * 1280 = 64 pixels.
    EXPECT_EQ(touch(9)->delta, glm::vec2(64.0f, 0.0f));

    finger(SDL_FINGERUP, 7, 0.1f, 0.8f);
    te.step();
    // A lifted finger stays listed for one frame as Ended, so gameplay can react to it, and is
    // gone in the next.
    ASSERT_NE(touch(7), nullptr);
    EXPECT_EQ(touch(7)->phase, Touch::Phase::Ended);
    EXPECT_EQ(touch(9)->phase, Touch::Phase::Stationary);
    te.step();
    EXPECT_EQ(touch(7), nullptr);
    EXPECT_NE(touch(9), nullptr);
}

TEST_F(SdlEventPumpTest, EventsSynthesisedFromTheOtherDeviceAreDropped) {
    bool pointerDown = false;
    float wheel = 0.0f;
    probe.onFrame = [&] {
        touches = input.touches();
        pointerDown = input.pointerDown();
        wheel = input.wheel();
    };
    finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    // The press SDL would make from the finger above; counting both would turn one tap into two
    // inputs.
    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 640, 360);
    finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);  // and the reverse: a touch made from the mouse
    SDL_Event wheelEvent{};
    wheelEvent.type = SDL_MOUSEWHEEL;
    wheelEvent.wheel.which = SDL_TOUCH_MOUSEID;
    wheelEvent.wheel.preciseY = 1.0f;
    push(wheelEvent);
    te.step();
    // Only finger 3 is left of the two touches, the press and the wheel turn.
    EXPECT_EQ(touches.size(), 1u);
    EXPECT_FALSE(pointerDown);
    EXPECT_FALSE(input.mouseButton(MouseButton::Left));
    EXPECT_FLOAT_EQ(wheel, 0.0f);

    mouseButton(SDL_MOUSEBUTTONDOWN, 0, 100, 200);  // a real mouse
    // In the new event `which` stays 0, so it counts as a real mouse's wheel, unlike the one
    // dropped above.
    push(wheelEvent = [] {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = 1.0f;
        return e;
    }());
    te.step();
    EXPECT_TRUE(pointerDown);
    EXPECT_FLOAT_EQ(wheel, 1.0f);
    EXPECT_EQ(input.pointerPosition(), glm::vec2(100.0f, 200.0f));
}

// `back` tells whether the key must also count as the back key.
struct ScancodeCase {
    SDL_Scancode scancode;
    Key key;
    bool back;
};

// WithParamInterface adds the parameter to an existing fixture; TestWithParam would bring in a
// second ::testing::Test base.
class ScancodeMapping : public SdlEventPumpTest, public ::testing::WithParamInterface<ScancodeCase> {};

TEST_P(ScancodeMapping, ScancodeBecomesKey) {
    const ScancodeCase& c = GetParam();
    bool down = false, back = false, up = false;
    probe.onFrame = [&] {
        down = input.keyDown(c.key);
        back = input.backKeyDown();
        up = input.keyUp(c.key);
    };
    key(SDL_KEYDOWN, c.scancode);
    te.step();
    EXPECT_TRUE(down);
    EXPECT_EQ(back, c.back);
    key(SDL_KEYUP, c.scancode);
    te.step();
    // The probe overwrites its flags in each frame, so `up` comes from the frame that took the
    // release.
    EXPECT_TRUE(up);
    EXPECT_FALSE(input.key(c.key));
}

// The digits 0 and 9 matter because SDL numbers 1 to 9 first and puts 0 after them, so a plain
// offset from 0 would map them wrongly.
INSTANTIATE_TEST_SUITE_P(Keys, ScancodeMapping,
                         ::testing::Values(ScancodeCase{SDL_SCANCODE_AC_BACK, Key::AndroidBack, true},
                                           ScancodeCase{SDL_SCANCODE_ESCAPE, Key::Escape, true},
                                           ScancodeCase{SDL_SCANCODE_W, Key::W, false},
                                           ScancodeCase{SDL_SCANCODE_Z, Key::Z, false},
                                           ScancodeCase{SDL_SCANCODE_0, Key::Num0, false},
                                           ScancodeCase{SDL_SCANCODE_9, Key::Num9, false},
                                           ScancodeCase{SDL_SCANCODE_SPACE, Key::Space, false},
                                           ScancodeCase{SDL_SCANCODE_LCTRL, Key::LeftCtrl, false},
                                           ScancodeCase{SDL_SCANCODE_LSHIFT, Key::LeftShift, false},
                                           ScancodeCase{SDL_SCANCODE_LEFT, Key::Left, false},
                                           ScancodeCase{SDL_SCANCODE_F11, Key::F11, false}));

TEST_F(SdlEventPumpTest, KeyRepeatIsNotANewPress) {
    int presses = 0;
    // Adds 1 for each frame that reports a new press.
    probe.onFrame = [&] { presses += input.keyDown(Key::Space); };
    key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    te.step();
    // A held key makes the system send further key-down events with `repeat` set; the key must
    // stay held without a second down edge.
    key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1);
    te.step();
    EXPECT_TRUE(input.key(Key::Space));
    EXPECT_EQ(presses, 1);
}

TEST_F(SdlEventPumpTest, QuitEventAsksTheLoopToEnd) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    te.step();
    EXPECT_TRUE(te.engine().device().quitRequested());
}

/// What a pad does and what the game should read from it.
struct PadCase {
    const char* name;
    int button;  // an SDL_GameControllerButton, or -1 for an axis
    int axis;    // an SDL_GameControllerAxis pushed to `value`, or -1
    // Used only when `axis` is set; button cases leave it at 0.
    Sint16 value;
    const char* input;  // the virtual button or axis it drives
    float expected;     // the axis's value; 0 for a button
};
void PrintTo(const PadCase& c, std::ostream* os) {
    *os << c.name;
}

// A controller plugged in as SDL's virtual gamepad (its mapping is SDL's own for virtual pads), so the whole
// way from the device to the game's named inputs is the one a real pad takes. The pump opens controllers
// only with video running: the dummy driver serves.
class SdlControllerMapping : public SdlEventPumpTest, public ::testing::WithParamInterface<PadCase> {
protected:
    void SetUp() override {
        // The hint has to come before the video init, which is when SDL picks its driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Flushes the queue and adds the pump, so it has to run before the step below.
        SdlEventPumpTest::SetUp();
        te.step();  // the pump starts the controller subsystem
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        te.step();  // the pump hears of the new pad and opens it
        // The index from attaching can shift as devices come and go, so the pad is looked up by
        // its lasting instance id. SDL finds only joysticks that are already open this way, so a
        // non-null result also proves that the pump opened it.
        pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        ASSERT_NE(pad, nullptr) << SDL_GetError();
    }
    // Undoes SetUp in reverse: the pad first, while its subsystem still runs, then the events and
    // last the video.
    void TearDown() override {
        SDL_JoystickDetachVirtual(device);
        SdlEventPumpTest::TearDown();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    int device = -1;
    SDL_Joystick* pad = nullptr;
};

TEST_P(SdlControllerMapping, VirtualPadDrivesTheGamesInputs) {
    const PadCase& c = GetParam();
    const VirtualInput& names = te.engine().virtualInput();
    EXPECT_TRUE(input.gamepad().connected);
    if (c.button >= 0)
        ASSERT_EQ(SDL_JoystickSetVirtualButton(pad, c.button, SDL_PRESSED), 0) << SDL_GetError();
    else
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(pad, c.axis, c.value), 0) << SDL_GetError();
    // Setting a virtual button or axis only stores the value; SDL turns it into events at its next
    // update, which happens within the step.
    te.step();
    // SDL lists the two trigger axes after the four stick axes, so this comparison picks out the
    // triggers, which the game reads as buttons. Button cases have an axis of -1 and need the
    // first test.
    if (c.button >= 0 || c.axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        EXPECT_TRUE(names.button(c.input));
    } else {
        EXPECT_NEAR(names.axis(c.input), c.expected, 0.01f);
    }
}

// SDL's stick Y axis is negative when pushed forward, so -32768 has to arrive as +1 on "Vertical".
INSTANTIATE_TEST_SUITE_P(
    Pad, SdlControllerMapping,
    ::testing::Values(PadCase{"RightTriggerFires", -1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, "Fire", 0},
                      PadCase{"LeftTriggerAims", -1, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, "Aim", 0},
                      PadCase{"StickForwardRuns", -1, SDL_CONTROLLER_AXIS_LEFTY, -32768, "Vertical", 1.0f},
                      PadCase{"StickRight", -1, SDL_CONTROLLER_AXIS_LEFTX, 32767, "Horizontal", 1.0f},
                      PadCase{"AJumps", SDL_CONTROLLER_BUTTON_A, -1, 0, "Jump", 0},
                      PadCase{"XReloads", SDL_CONTROLLER_BUTTON_X, -1, 0, "Reload", 0},
                      PadCase{"YCycles", SDL_CONTROLLER_BUTTON_Y, -1, 0, "CycleWeapons", 0}),
    [](const ::testing::TestParamInfo<PadCase>& info) { return std::string(info.param.name); });

TEST_F(SdlControllerMapping, RightStickTurnsTheView) {
    ASSERT_EQ(SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 32767), 0) << SDL_GetError();
    // Look speed is smoothed and needs some frames to build up, so the check asks only for more
    // than 30 after ten of them.
    te.step(10);
    EXPECT_GT(te.engine().virtualInput().axis("Mouse X"), 30.0f);
}

}  // namespace
}  // namespace ww
