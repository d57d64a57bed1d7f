/*
 * Drains SDL's event queue in the Poll phase and translates it into calls on Input, with quit
 * requests going to Device. runPhase fixes the order: the controller layer is started, events are
 * pumped, the merged pad state is read, and pointer capture is applied last. Relative mouse mode,
 * set at the end of one frame, decides how the next frame's motion is read: as raw deltas or as
 * positions. Controllers owns the open pad handles, keyed by SDL's joystick instance id.
 */
#include "engine/input/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"

namespace ww {

namespace {

// Letters, digits and function keys map by their offset, which relies on both enums listing them
// in the same order: the scancode for 3 lies two past that for 1, giving Num3. SDL places 0 after
// 9 while Key places Num0 before Num1, so 0 needs its own case.
Key keyFromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return Key(int(Key::A) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return Key(int(Key::Num1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return Key(int(Key::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
        case SDL_SCANCODE_0:
            return Key::Num0;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
            return Key::Enter;
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_AC_BACK:
            return Key::AndroidBack;
        // Keys without a mapping all share the Unknown slot in Input.
        default:
            return Key::Unknown;
    }
}

// Returns false and leaves `out` unset for other buttons, so the caller must check the result
// before reading it.
bool mouseButtonFromSdl(Uint8 b, MouseButton& out) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            out = MouseButton::Left;
            return true;
        case SDL_BUTTON_MIDDLE:
            out = MouseButton::Middle;
            return true;
        case SDL_BUTTON_RIGHT:
            out = MouseButton::Right;
            return true;
        default:
            return false;
    }
}

// Pairs SDL's letter names with positions on the pad. A button missing from this table does not
// reach Input.
constexpr std::pair<SDL_GameControllerButton, GamepadButton> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DPadRight},
};

float axisValue(SDL_GameController* c, SDL_GameControllerAxis a) {
    // SDL axes run from -32768 to 32767, so full negative deflection divides to just under -1 and
    // is clamped.
    return std::max(-1.0f, float(SDL_GameControllerGetAxis(c, a)) / 32767.0f);
}

/// The larger deflection of two sticks, so two pads held together do not add up.
glm::vec2 stronger(glm::vec2 a, glm::vec2 b) {
    return (b.x * b.x + b.y * b.y > a.x * a.x + a.y * a.y) ? b : a;
}

// Treats whatever is neither down nor motion as a lift, so callers must pass finger events only.
void feedFinger(Input& input, Uint32 type, long id, glm::vec2 position) {
    if (type == SDL_FINGERDOWN)
        input.touchBegan(id, position);
    else if (type == SDL_FINGERMOTION)
        input.touchMoved(id, position);
    else
        input.touchEnded(id, position);
}

}  // namespace

// Owns one SDL reference for each open pad, given back when the pad is removed or when this object
// is destroyed.
struct SdlEventPump::Controllers {
    bool initialised = false;
    std::unordered_map<SDL_JoystickID, SDL_GameController*> open;

    ~Controllers() {
        // Pads are closed before the subsystem they belong to is shut down.
        for (auto& [id, c] : open)
            SDL_GameControllerClose(c);
        if (initialised)
            SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void ensureInitialised() {
        // Only with a display: controllers are of no use to a headless run, and opening the joystick layer
        // costs device scans.
        if (initialised || !SDL_WasInit(SDL_INIT_VIDEO))
            return;
        // Set before the attempt, so a failure is logged once instead of being retried every
        // frame.
        initialised = true;
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            Log::warning("Input: game controllers unavailable ({})", SDL_GetError());
    }

    void added(int deviceIndex) {
        // Joysticks for which SDL has no controller mapping are ignored.
        if (!initialised || !SDL_IsGameController(deviceIndex))
            return;
        SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
        if (!c) {
            Log::warning("Input: could not open game controller {} ({})", deviceIndex, SDL_GetError());
            return;
        }
        // An added event names a device index, which can shift as devices come and go, while a
        // removed event names the instance id. Keying by instance id lets removed find the pad.
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        if (open.count(id)) {
            SDL_GameControllerClose(c);  // the same pad announced again: keep the one reference we hold
            return;
        }
        open[id] = c;
        Log::info("Input: game controller \"{}\" connected", SDL_GameControllerName(c));
    }

    void removed(SDL_JoystickID id) {
        auto it = open.find(id);
        if (it == open.end())
            return;
        SDL_GameControllerClose(it->second);
        open.erase(it);
    }

    // Built from scratch on each call, so a pad unplugged with a button held leaves nothing
    // pressed. With no pad open the result is the default, disconnected state.
    GamepadState state() const {
        GamepadState s;
        for (auto& [id, c] : open) {
            s.connected = true;
            // One pad's stick wins as a whole, with no mixing of axes: (0.6, 0) against (0, 0.8)
            // gives (0, 0.8).
            s.leftStick = stronger(s.leftStick, {axisValue(c, SDL_CONTROLLER_AXIS_LEFTX),
                                                 axisValue(c, SDL_CONTROLLER_AXIS_LEFTY)});
            s.rightStick = stronger(s.rightStick, {axisValue(c, SDL_CONTROLLER_AXIS_RIGHTX),
                                                   axisValue(c, SDL_CONTROLLER_AXIS_RIGHTY)});
            s.leftTrigger = std::max(s.leftTrigger, axisValue(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
            s.rightTrigger = std::max(s.rightTrigger, axisValue(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
            // Buttons are only ever set here, not cleared, so one held on either of two pads
            // counts as held.
            for (auto [sdl, ours] : kPadButtons)
                if (SDL_GameControllerGetButton(c, sdl))
                    s.setButton(ours, true);
        }
        return s;
    }
};

// Input, VirtualInput and Device are kept by reference and must outlive the pump.
SdlEventPump::SdlEventPump(Input& input, const VirtualInput& virtualInput, Device& device)
    : m_input(input),
      m_virtualInput(virtualInput),
      m_device(device),
      m_controllers(std::make_unique<Controllers>()) {}

// Defined here because unique_ptr needs the complete Controllers type to delete it.
SdlEventPump::~SdlEventPump() = default;

void SdlEventPump::runPhase(FramePhase phase) {
    if (phase != FramePhase::Poll || !SDL_WasInit(SDL_INIT_EVENTS))
        return;
    // Tried each frame, as video may start after the pump was created. It comes before pump
    // because added ignores devices until the layer has been initialised.
    m_controllers->ensureInitialised();
    pump();
    // Read after pumping, since polling events is what refreshes SDL's controller state. Until the
    // layer is started, a pad given to Input by other means is left alone.
    if (m_controllers->initialised)
        m_input.setGamepad(m_controllers->state());
    applyPointerCapture();
}

void SdlEventPump::applyPointerCapture() {
    // Without keyboard focus the mode is left as it is; the check runs again each frame, so the
    // wish takes effect once focus returns.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_GetKeyboardFocus())
        return;
    const SDL_bool want = m_virtualInput.pointerCaptured() ? SDL_TRUE : SDL_FALSE;
    if (SDL_GetRelativeMouseMode() != want && SDL_SetRelativeMouseMode(want) != 0)
        Log::warning("Input: pointer capture unavailable ({})", SDL_GetError());
}

void SdlEventPump::pump() {
    Input& input = m_input;
    // SDL reports fingers as fractions of the window, so (0.5, 0.25) in a 1280 by 720 window
    // becomes (640, 180). An event whose window cannot be found uses the focused one, then the
    // fallback size.
    auto fingerPosition = [&](const SDL_TouchFingerEvent& f) {
        glm::vec2 size = m_fallbackSize;
        SDL_Window* window = SDL_GetWindowFromID(f.windowID);
        if (!window)
            window = SDL_GetKeyboardFocus();
        if (window) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            size = {float(w), float(h)};
        }
        return glm::vec2(f.x, f.y) * size;
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                // This only asks for the quit; the loop still drains the remaining events.
                m_device.quit();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats are dropped because, after releaseAll has cleared a key that is still
                // physically down, a repeat would count as a new press.
                if (!e.key.repeat)
                    input.setKey(keyFromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID)
                    break;
                // While captured, the cursor position no longer follows the mouse, so only the
                // movement is added and the pointer stays put. Otherwise the held state is passed
                // back unchanged, so that motion raises no edge.
                if (SDL_GetRelativeMouseMode())
                    input.addPointerDelta({float(e.motion.xrel), float(e.motion.yrel)});
                else
                    input.setPointer({float(e.motion.x), float(e.motion.y)}, input.pointerHeld());
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                MouseButton b;
                if (e.button.which == SDL_TOUCH_MOUSEID || !mouseButtonFromSdl(e.button.button, b))
                    break;
                const bool held = e.type == SDL_MOUSEBUTTONDOWN;
                input.setMouseButton(b, held);
                // The left button feeds two states, its own button and the pointer, and so raises
                // edges in both.
                if (b == MouseButton::Left) {
                    // In relative mode the reported position is stale; keep the pointer where it is.
                    const glm::vec2 at = SDL_GetRelativeMouseMode()
                                             ? input.pointerPosition()
                                             : glm::vec2(float(e.button.x), float(e.button.y));
                    input.setPointer(at, held);
                }
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID)
                    break;
                float y = e.wheel.preciseY;
                // Flipped scrolling reports the opposite sign; negating it keeps positive meaning
                // away from the user.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                    y = -y;
                input.addWheel(y);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                // Touches SDL makes up from a real mouse would count the mouse twice, as the reverse does.
                if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
                    feedFinger(input, e.type, long(e.tfinger.fingerId), fingerPosition(e.tfinger));
                break;
            case SDL_WINDOWEVENT:
                // Keys released while another window has focus never report their key-up here.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    input.releaseAll();
                break;
            case SDL_CONTROLLERDEVICEADDED:
                m_controllers->added(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                m_controllers->removed(e.cdevice.which);
                break;
            default:
                break;
        }
    }
}

}  // namespace ww
