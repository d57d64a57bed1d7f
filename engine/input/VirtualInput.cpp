#include "engine/input/VirtualInput.h"

// The desktop and controller mapping.
//
//   Horizontal    A / Left  -1, D / Right +1, left stick x
//   Vertical      S / Down  -1, W / Up    +1, left stick y (up positive)
//                 keys give Tuning::keyWalkValue (a walk); with Shift held they give 1 (a run)
//   Mouse X / Y   mouse motion while the pointer is captured, look-pad drags, right stick
//   CycleWeapons  axis: Q -1, E +1, wheel (one frame per notch), d-pad left / right
//   Jump          Space, pad South          Crouch        C, Left Ctrl, pad East
//   CycleWeapons  Tab, pad North            Aim           right mouse, left trigger
//   ThrowGrenade  G, d-pad up               Melee         V, F, right shoulder
//   Fire          left mouse while captured, right trigger
//   Zoom          Z, middle mouse, left shoulder
//   Reload        R, pad West

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace ww {

namespace {

enum AxisId : size_t { Horizontal, Vertical, MouseX, MouseY, CycleAxis };
enum ButtonId : size_t { Jump, Crouch, CycleButton, Aim, ThrowGrenade, Melee, Fire, Zoom, Reload };

constexpr float kTriggerHeld = 0.5f;

struct AxisKeys {
    Key negative[2];
    Key positive[2];
};
constexpr AxisKeys kAxisKeys[] = {
    {{Key::A, Key::Left}, {Key::D, Key::Right}},
    {{Key::S, Key::Down}, {Key::W, Key::Up}},
    {{Key::Unknown, Key::Unknown}, {Key::Unknown, Key::Unknown}},
    {{Key::Unknown, Key::Unknown}, {Key::Unknown, Key::Unknown}},
    {{Key::Q, Key::Unknown}, {Key::E, Key::Unknown}},
};

enum class Trigger { None, Left, Right };
struct ButtonMap {
    Key keys[2];
    MouseButton mouse;  // Count = none
    bool mouseOnlyWhenCaptured;
    GamepadButton pad;  // Count = none
    Trigger trigger;
};
constexpr MouseButton kNoMouse = MouseButton::Count;
constexpr GamepadButton kNoPad = GamepadButton::Count;
constexpr ButtonMap kButtonMaps[] = {
    {{Key::Space, Key::Unknown}, kNoMouse, false, GamepadButton::South, Trigger::None},
    {{Key::C, Key::LeftCtrl}, kNoMouse, false, GamepadButton::East, Trigger::None},
    {{Key::Tab, Key::Unknown}, kNoMouse, false, GamepadButton::North, Trigger::None},
    {{Key::Unknown, Key::Unknown}, MouseButton::Right, false, kNoPad, Trigger::Left},
    {{Key::G, Key::Unknown}, kNoMouse, false, GamepadButton::DPadUp, Trigger::None},
    {{Key::V, Key::F}, kNoMouse, false, GamepadButton::RightShoulder, Trigger::None},
    {{Key::Unknown, Key::Unknown}, MouseButton::Left, true, kNoPad, Trigger::Right},
    {{Key::Z, Key::Unknown}, MouseButton::Middle, false, GamepadButton::LeftShoulder, Trigger::None},
    {{Key::R, Key::Unknown}, kNoMouse, false, GamepadButton::West, Trigger::None},
};

bool anyHeld(const Input& input, const Key (&keys)[2]) {
    return (keys[0] != Key::Unknown && input.key(keys[0])) || (keys[1] != Key::Unknown && input.key(keys[1]));
}

bool anyDown(const Input& input, const Key (&keys)[2]) {
    return (keys[0] != Key::Unknown && input.keyDown(keys[0])) ||
           (keys[1] != Key::Unknown && input.keyDown(keys[1]));
}

/// A stick with a radial dead zone, rescaled so the edge of the zone reads 0 and full deflection 1.
glm::vec2 deadZoned(glm::vec2 stick, float zone) {
    const float m = std::sqrt(stick.x * stick.x + stick.y * stick.y);
    if (m <= zone || m <= 0.0f)
        return {0.0f, 0.0f};
    const float scaled = std::min(1.0f, (m - zone) / (1.0f - zone));
    return stick * (scaled / m);
}

int indexOf(const std::vector<std::string_view>& names, std::string_view name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : int(it - names.begin());
}

}  // namespace

VirtualInput::VirtualInput(const Input& input, const Time& time) : m_input(input), m_time(time) {}

const std::vector<std::string_view>& VirtualInput::axisNames() {
    static const std::vector<std::string_view> names = {"Horizontal", "Vertical", "Mouse X", "Mouse Y",
                                                        "CycleWeapons"};
    return names;
}

const std::vector<std::string_view>& VirtualInput::buttonNames() {
    static const std::vector<std::string_view> names = {
        "Jump", "Crouch", "CycleWeapons", "Aim", "ThrowGrenade", "Melee", "Fire", "Zoom", "Reload"};
    return names;
}

void VirtualInput::reportUnknown(std::string_view kind, std::string_view name,
                                 const std::vector<std::string_view>& known) const {
    std::string key = std::string(kind) + ":" + std::string(name);
    if (std::find(m_reported.begin(), m_reported.end(), key) != m_reported.end())
        return;
    m_reported.push_back(std::move(key));
    std::string list;
    for (std::string_view n : known)
        list += (list.empty() ? "" : ", ") + std::string(n);
    Log::error("VirtualInput: no {} named \"{}\"; use one of {} (it reads as 0 until then)", kind, name,
               list);
}

int VirtualInput::axisIndex(std::string_view name) const {
    const int i = indexOf(axisNames(), name);
    if (i < 0)
        reportUnknown("axis", name, axisNames());
    return i;
}

int VirtualInput::buttonIndex(std::string_view name) const {
    const int i = indexOf(buttonNames(), name);
    if (i < 0)
        reportUnknown("button", name, buttonNames());
    return i;
}

float VirtualInput::axis(std::string_view name) const {
    const int i = axisIndex(name);
    if (i < 0)
        return 0.0f;
    if (i == MouseX || i == MouseY)
        syncLook();
    if (i == MouseX)
        return m_direct[MouseX] + m_look.x;
    if (i == MouseY)
        return m_direct[MouseY] + m_look.y;
    return std::clamp(m_direct[size_t(i)] + mappedAxis(size_t(i)), -1.0f, 1.0f);
}

bool VirtualInput::button(std::string_view name) const {
    const int i = buttonIndex(name);
    if (i < 0)
        return false;
    // Read live, so a button set after this frame's edges were worked out still reads held.
    return m_buttons[size_t(i)].direct || mappedButton(size_t(i), false);
}

bool VirtualInput::buttonDown(std::string_view name) const {
    const int i = buttonIndex(name);
    if (i < 0)
        return false;
    syncButtons();
    return m_buttons[size_t(i)].down;
}

bool VirtualInput::buttonUp(std::string_view name) const {
    const int i = buttonIndex(name);
    if (i < 0)
        return false;
    syncButtons();
    return m_buttons[size_t(i)].up;
}

void VirtualInput::setAxis(std::string_view name, float value) {
    const int i = axisIndex(name);
    if (i >= 0)
        m_direct[size_t(i)] = value;
}

void VirtualInput::setButton(std::string_view name, bool held) {
    const int i = buttonIndex(name);
    if (i < 0)
        return;
    Button& b = m_buttons[size_t(i)];
    if (held == b.direct)
        return;
    b.direct = held;
    if (!held)
        return;
    b.pendingDown = true;
    b.pendingFrame = m_time.frameCount();
}

void VirtualInput::addLookDelta(glm::vec2 pixels) {
    m_lookPadPending += pixels;
}

void VirtualInput::clearDirect() {
    m_direct.fill(0.0f);
    m_lookPadPending = {0.0f, 0.0f};
    for (std::string_view name : buttonNames())
        setButton(name, false);
}

float VirtualInput::mappedAxis(size_t axis) const {
    const AxisKeys& keys = kAxisKeys[axis];
    const bool shift = m_input.key(Key::LeftShift) || m_input.key(Key::RightShift);
    const float keyValue = (axis == CycleAxis || shift) ? 1.0f : tuning.keyWalkValue;
    float value = 0.0f;
    if (anyHeld(m_input, keys.positive))
        value += keyValue;
    if (anyHeld(m_input, keys.negative))
        value -= keyValue;
    const GamepadState& pad = m_input.gamepad();
    const glm::vec2 stick = deadZoned(pad.leftStick, tuning.stickDeadZone);
    if (axis == Horizontal)
        value += stick.x;
    if (axis == Vertical)
        value -= stick.y;  // the stick's y grows downwards
    if (axis == CycleAxis) {
        if (m_input.wheel() > 0.0f)
            value += 1.0f;
        if (m_input.wheel() < 0.0f)
            value -= 1.0f;
        if (pad.button(GamepadButton::DPadRight))
            value += 1.0f;
        if (pad.button(GamepadButton::DPadLeft))
            value -= 1.0f;
    }
    return value;
}

bool VirtualInput::mappedButton(size_t button, bool pressedThisFrame) const {
    const ButtonMap& map = kButtonMaps[button];
    const bool mouseAllowed = map.mouse != kNoMouse && (m_captured || !map.mouseOnlyWhenCaptured);
    if (pressedThisFrame)
        return anyDown(m_input, map.keys) || (mouseAllowed && m_input.mouseButtonDown(map.mouse));
    if (anyHeld(m_input, map.keys) || (mouseAllowed && m_input.mouseButton(map.mouse)))
        return true;
    const GamepadState& pad = m_input.gamepad();
    if (map.pad != kNoPad && pad.button(map.pad))
        return true;
    if (map.trigger == Trigger::Left)
        return pad.leftTrigger >= kTriggerHeld;
    if (map.trigger == Trigger::Right)
        return pad.rightTrigger >= kTriggerHeld;
    return false;
}

void VirtualInput::syncButtons() const {
    const uint64_t frame = m_time.frameCount();
    if (frame == m_buttonsFrame)
        return;
    m_buttonsFrame = frame;
    for (size_t i = 0; i < kButtons; ++i) {
        Button& b = m_buttons[i];
        const bool wasHeld = b.held;
        b.held = b.direct || mappedButton(i, false);
        // A press that came and went between two combines still counts once; one nobody read in time is
        // dropped.
        const bool tapped = (b.pendingDown && b.pendingFrame + 1 >= frame) || mappedButton(i, true);
        b.down = !wasHeld && (b.held || tapped);
        b.up = !b.held && (wasHeld || tapped);
        b.pendingDown = false;
    }
}

void VirtualInput::syncLook() const {
    const uint64_t frame = m_time.frameCount();
    if (frame == m_lookFrame)
        return;
    m_lookFrame = frame;
    // Smoothing runs over the time since the last read, so frames nobody read still count towards it.
    const double now = m_time.unscaledTime();
    const float elapsed = float(now - m_lookTime);
    m_lookTime = now;
    const float dt = m_time.unscaledDeltaTime();
    glm::vec2 target{0.0f};
    if (dt > 0.0f) {
        const glm::vec2 mouse = m_captured ? m_input.pointerDelta() : glm::vec2(0.0f);
        target = (mouse * tuning.mouseSensitivity + m_lookPadPending * tuning.touchLookSensitivity) / dt;
    }
    m_lookPadPending = {0.0f, 0.0f};
    target += deadZoned(m_input.gamepad().rightStick, tuning.stickDeadZone) * tuning.gamepadLookSpeed;
    target.y = -target.y;  // screen and stick y grow downwards; looking up is positive
    const float blend = tuning.lookSmoothing > 0.0f ? 1.0f - std::exp(-elapsed / tuning.lookSmoothing) : 1.0f;
    m_look += (target - m_look) * blend;
}

}  // namespace ww
