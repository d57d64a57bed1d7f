#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <vector>

namespace ww {

/// Keyboard keys the game knows by name; desktop scancodes and the Android back button map onto them.
// clang-format off
enum class Key {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Enter, Escape, Tab, Backspace,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    AndroidBack,
    Count
};
// clang-format on

/// Mouse buttons; the left one also drives the pointer's held state.
enum class MouseButton { Left, Middle, Right, Count };

/// Game-controller buttons by position (South is A on an Xbox pad, Cross on a PlayStation pad).
// clang-format off
enum class GamepadButton {
    South, East, West, North,
    LeftShoulder, RightShoulder, LeftStick, RightStick,
    Back, Start,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    Count
};
// clang-format on

/// The game controllers' state this frame, merged when several are connected.
struct GamepadState {
    bool connected = false;
    /// Sticks in -1..1, x to the right and y downwards (as SDL reports them), before any dead zone.
    glm::vec2 leftStick{0.0f}, rightStick{0.0f};
    /// Triggers in 0..1.
    float leftTrigger = 0.0f, rightTrigger = 0.0f;
    std::array<bool, static_cast<size_t>(GamepadButton::Count)> buttons{};

    bool button(GamepadButton b) const { return buttons[static_cast<size_t>(b)]; }
    void setButton(GamepadButton b, bool held) { buttons[static_cast<size_t>(b)] = held; }
};

/// One finger on a touch screen, or the mouse pointer standing in for one.
struct Touch {
    long id = 0;
    glm::vec2 position{0.0f};  // window pixels, origin top left
    glm::vec2 delta{0.0f};     // movement this frame
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

/// This frame's keys, pointer and touches. The platform layer feeds it before the frame runs; tests and
/// the automation script may set keys directly.
class Input {
public:
    /// Whether `key` went down this frame / is held / went up this frame.
    bool keyDown(Key key) const { return m_down[index(key)]; }
    bool key(Key key) const { return m_held[index(key)]; }
    bool keyUp(Key key) const { return m_up[index(key)]; }
    /// The platform's back key (Escape on desktop, the back button on Android) went down this frame.
    bool backKeyDown() const { return keyDown(Key::Escape) || keyDown(Key::AndroidBack); }

    glm::vec2 pointerPosition() const { return m_pointer; }
    glm::vec2 pointerDelta() const { return m_pointerDelta; }
    bool pointerDown() const { return m_pointerDown; }
    bool pointerHeld() const { return m_pointerHeld; }
    bool pointerUp() const { return m_pointerUp; }
    /// Wheel notches this frame; positive rolls away from the user.
    float wheel() const { return m_wheel; }
    /// The fingers on the screen, in the order they touched; each keeps its id until it lifts.
    const std::vector<Touch>& touches() const { return m_touches; }
    /// Whether mouse button `b` went down this frame / is held / went up this frame.
    bool mouseButtonDown(MouseButton b) const { return m_mouseDown[mouseIndex(b)]; }
    bool mouseButton(MouseButton b) const { return m_mouseHeld[mouseIndex(b)]; }
    bool mouseButtonUp(MouseButton b) const { return m_mouseUp[mouseIndex(b)]; }
    /// The game controllers, merged; `connected` is false when none is open.
    const GamepadState& gamepad() const { return m_gamepad; }

    /// Starts a frame: clears the edges of the last one and ends finished touches.
    void beginFrame();
    void setKey(Key key, bool held);
    /// Moves the pointer (window pixels); the move counts as this frame's pointer delta.
    void setPointer(glm::vec2 position, bool held);
    void setMouseButton(MouseButton b, bool held);
    /// The platform's controllers this frame; a scripted pad, when there is one, is merged in as one more.
    void setGamepad(const GamepadState& state);
    /// A game controller played by an automation script, merged with the real ones from now on (sticks:
    /// the one pushed further; triggers: the one pulled further; buttons: held on either). It holds until set
    /// again.
    void setScriptedGamepad(const GamepadState& state);
    const GamepadState& scriptedGamepad() const { return m_scripted; }
    /// Releases every key and mouse button (the window lost focus, so their key-ups will never come).
    void releaseAll();
    void addPointerDelta(glm::vec2 delta) { m_pointerDelta += delta; }
    void addWheel(float amount) { m_wheel += amount; }
    void touchBegan(long id, glm::vec2 position);
    void touchMoved(long id, glm::vec2 position);
    void touchEnded(long id, glm::vec2 position);

private:
    static size_t index(Key key) { return static_cast<size_t>(key); }
    static size_t mouseIndex(MouseButton b) { return static_cast<size_t>(b); }
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    static constexpr size_t kMouseButtons = static_cast<size_t>(MouseButton::Count);

    std::array<bool, kKeys> m_down{}, m_held{}, m_up{};
    glm::vec2 m_pointer{0.0f}, m_pointerDelta{0.0f};
    bool m_pointerKnown = false;  // a position has been reported
    bool m_pointerDown = false, m_pointerHeld = false, m_pointerUp = false;
    std::array<bool, kMouseButtons> m_mouseDown{}, m_mouseHeld{}, m_mouseUp{};
    float m_wheel = 0.0f;
    std::vector<Touch> m_touches;
    GamepadState m_gamepad;
    GamepadState m_real, m_scripted;  // what setGamepad was given, and the script's pad
};

}  // namespace ww
