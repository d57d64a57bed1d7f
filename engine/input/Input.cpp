/*
 * Turns reported key, pointer, touch and pad states into held states, per-frame edges and
 * movement. Setters compare a report with the held state and raise an edge only on a change. Edges
 * and deltas build up until beginFrame clears them, so it must run before the frame's input is
 * fed.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace ww {

void Input::beginFrame() {
    m_down.fill(false);
    m_up.fill(false);
    m_mouseDown.fill(false);
    m_mouseUp.fill(false);
    m_pointerDown = m_pointerUp = false;
    m_pointerDelta = {0.0f, 0.0f};
    m_wheel = 0.0f;
    // An ended touch stays readable for the frame it ended in and is dropped here, at the start of
    // the next.
    std::erase_if(m_touches, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (Touch& t : m_touches) {
        t.phase = Touch::Phase::Stationary;
        t.delta = {0.0f, 0.0f};
    }
}

namespace {

glm::vec2 further(glm::vec2 a, glm::vec2 b) {
    return glm::dot(b, b) > glm::dot(a, a) ? b : a;
}

GamepadState merged(const GamepadState& a, const GamepadState& b) {
    GamepadState out = a;
    out.connected = a.connected || b.connected;
    out.leftStick = further(a.leftStick, b.leftStick);
    out.rightStick = further(a.rightStick, b.rightStick);
    out.leftTrigger = std::max(a.leftTrigger, b.leftTrigger);
    out.rightTrigger = std::max(a.rightTrigger, b.rightTrigger);
    for (size_t i = 0; i < out.buttons.size(); ++i)
        out.buttons[i] = a.buttons[i] || b.buttons[i];
    return out;
}

}  // namespace

void Input::setGamepad(const GamepadState& state) {
    m_real = state;
    // Both sources are kept apart and merged again on each change, so a released script button
    // does not hide a real one still held.
    m_gamepad = merged(m_real, m_scripted);
}

void Input::setScriptedGamepad(const GamepadState& state) {
    m_scripted = state;
    m_gamepad = merged(m_real, m_scripted);
}

void Input::setKey(Key key, bool held) {
    const size_t i = index(key);
    // A press and release within one frame leaves both edges set and the key not held, so a quick
    // tap is still seen.
    if (held && !m_held[i])
        m_down[i] = true;
    if (!held && m_held[i])
        m_up[i] = true;
    m_held[i] = held;
}

void Input::setPointer(glm::vec2 position, bool held) {
    // The first position reported is where the pointer already was, not a move from the origin (which a
    // captured view would take as a look flung to the corner).
    if (m_pointerKnown)
        m_pointerDelta += position - m_pointer;
    m_pointerKnown = true;
    m_pointer = position;
    if (held && !m_pointerHeld)
        m_pointerDown = true;
    if (!held && m_pointerHeld)
        m_pointerUp = true;
    m_pointerHeld = held;
}

void Input::setMouseButton(MouseButton b, bool held) {
    const size_t i = mouseIndex(b);
    if (held && !m_mouseHeld[i])
        m_mouseDown[i] = true;
    if (!held && m_mouseHeld[i])
        m_mouseUp[i] = true;
    m_mouseHeld[i] = held;
}

void Input::releaseAll() {
    // Going through the setters gives the keys that were held their up edge.
    for (size_t i = 0; i < kKeys; ++i)
        setKey(static_cast<Key>(i), false);
    for (size_t i = 0; i < kMouseButtons; ++i)
        setMouseButton(static_cast<MouseButton>(i), false);
    // Reporting the pointer where it already is lifts it without adding movement.
    setPointer(m_pointer, false);
}

void Input::touchBegan(long id, glm::vec2 position) {
    m_touches.push_back({id, position, {0.0f, 0.0f}, Touch::Phase::Began});
}

void Input::touchMoved(long id, glm::vec2 position) {
    for (Touch& t : m_touches) {
        if (t.id != id)
            continue;
        t.delta += position - t.position;
        t.position = position;
        // A touch that begins and moves in one frame keeps Began, so readers do not miss its
        // start.
        if (t.phase != Touch::Phase::Began)
            t.phase = Touch::Phase::Moved;
    }
}

void Input::touchEnded(long id, glm::vec2 position) {
    for (Touch& t : m_touches) {
        if (t.id != id)
            continue;
        t.delta += position - t.position;
        t.position = position;
        t.phase = Touch::Phase::Ended;
    }
}

}  // namespace ww
