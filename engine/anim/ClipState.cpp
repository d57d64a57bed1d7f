/*
 * Keeps the playing position of one clip as seconds played, which in a loop grows past the clip's
 * length instead of wrapping. advance() moves it on and collects the events passed, sampleTime()
 * folds it back into the clip, and rewind() and setTime() place it. m_fresh decides whether events
 * at time 0 fire on the next advance.
 */
#include "engine/anim/ClipState.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace ww {

ClipState::ClipState(std::shared_ptr<const AnimationClip> clip)
    : m_clip(std::move(clip)), m_wrapMode(m_clip->wrapMode()) {}

void ClipState::setSpeed(float speed) {
    assert(speed >= 0.0f);
    m_speed = std::max(speed, 0.0f);
}

void ClipState::rewind() {
    m_elapsed = 0.0;
    m_fresh = true;
}

void ClipState::setTime(float seconds) {
    assert(seconds >= 0.0f);
    m_elapsed = std::max(seconds, 0.0f);
    // Unlike rewind(), a jump to 0 leaves the events at time 0 unfired.
    m_fresh = false;
}

void ClipState::advance(float dt, std::vector<AnimationEvent>* fired) {
    const double length = m_clip->length();
    // A window that starts below 0 takes in the events at time 0 of the first pass.
    const double from = m_fresh ? -1.0 : m_elapsed;
    const double to = m_elapsed + static_cast<double>(dt) * m_speed;
    m_fresh = false;
    m_elapsed = to;
    if (!fired || to <= from)
        return;
    auto collect = [fired](const AnimationEvent& e) { fired->push_back(e); };
    if (m_wrapMode != WrapMode::Loop) {
        if (from < length)
            m_clip->eventsBetween(static_cast<float>(from), static_cast<float>(std::min(to, length)),
                                  collect);
        return;
    }
    // Each pass of the loop that the window touches, in order.
    for (double pass = std::floor(std::max(from, 0.0) / length); pass * length <= to; pass += 1.0) {
        // With length 2, going from 1.5 to 4.5 gives the windows 1.5 to 2, -0.5 to 2 and -2.5 to
        // 0.5; the negative starts let later passes fire their events at time 0.
        const double start = pass * length;
        m_clip->eventsBetween(static_cast<float>(from - start),
                              static_cast<float>(std::min(to - start, length)), collect);
    }
}

float ClipState::sampleTime() const {
    const double length = m_clip->length();
    if (m_wrapMode == WrapMode::Loop)
        return static_cast<float>(std::fmod(m_elapsed, length));
    return static_cast<float>(std::min(m_elapsed, length));
}

}  // namespace ww
