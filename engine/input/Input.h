#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <vector>

namespace ww {

/// Keyboard keys the game knows by name; desktop scancodes and the Android back button map onto them.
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
    float wheel() const { return m_wheel; }
    const std::vector<Touch>& touches() const { return m_touches; }

    /// Starts a frame: clears the edges of the last one and ends finished touches.
    void beginFrame();
    void setKey(Key key, bool held);
    void setPointer(glm::vec2 position, bool held);
    void addPointerDelta(glm::vec2 delta) { m_pointerDelta += delta; }
    void addWheel(float amount) { m_wheel += amount; }
    void touchBegan(long id, glm::vec2 position);
    void touchMoved(long id, glm::vec2 position);
    void touchEnded(long id, glm::vec2 position);

private:
    static size_t index(Key key) { return static_cast<size_t>(key); }
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);

    std::array<bool, kKeys> m_down{}, m_held{}, m_up{};
    glm::vec2 m_pointer{0.0f}, m_pointerDelta{0.0f};
    bool m_pointerDown = false, m_pointerHeld = false, m_pointerUp = false;
    float m_wheel = 0.0f;
    std::vector<Touch> m_touches;
};

}  // namespace ww
