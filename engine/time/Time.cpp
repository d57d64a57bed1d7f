/*
 * Turns clock readings into per-frame deltas and running totals, once per `beginFrame`. The time
 * scale is applied after the cap, so a pause stops only the scaled values.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/time/Clock.h"

namespace ww {

Time::Time(const Clock& clock) : m_clock(clock), m_origin(clock.now()), m_lastNow(m_origin) {}

double Time::realtimeSinceStartup() const {
    return m_clock.now() - m_origin;
}

void Time::setTimeScale(float scale) {
    if (scale < 0.0f) {
        Log::error("Time: time scale {} is negative; using 0", scale);
        scale = 0.0f;
    }
    m_timeScale = scale;
}

void Time::beginFrame(bool suspended) {
    const double now = m_clock.now();
    // A 2 s stall counts as 1/3 s, and a clock that steps back counts as 0.
    m_unscaledDeltaTime =
        suspended ? 0.0f : float(std::clamp(now - m_lastNow, 0.0, double(maximumDeltaTime)));
    // Moves on in suspended frames too, so the time spent away never enters a later delta.
    m_lastNow = now;
    m_deltaTime = m_unscaledDeltaTime * m_timeScale;
    m_time += m_deltaTime;
    m_unscaledTime += m_unscaledDeltaTime;
    ++m_frameCount;
}

}  // namespace ww
