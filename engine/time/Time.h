#pragma once

#include <cstdint>

namespace ww {

class Clock;

/// Waits given in float seconds end this close to their mark, so that 1.7 s at 0.1 s frames takes 17 frames.
constexpr double kTimeTolerance = 1e-5;

/// Frame timing read by all gameplay code. Scaled values stop while `timeScale` is 0 (pause); the
/// unscaled and real-time values keep running. While the engine is suspended (Engine::setSuspended) only
/// the real-time value moves.
class Time {
public:
    explicit Time(const Clock& clock);

    /// Scaled seconds of the current frame.
    float deltaTime() const { return m_deltaTime; }
    /// Real seconds of the current frame, capped like deltaTime.
    float unscaledDeltaTime() const { return m_unscaledDeltaTime; }
    /// Scaled seconds since start.
    double time() const { return m_time; }
    /// Unscaled seconds since start, summed frame by frame.
    double unscaledTime() const { return m_unscaledTime; }
    /// Clock seconds since start, read fresh (it moves within a frame on the real clock).
    double realtimeSinceStartup() const;
    float timeScale() const { return m_timeScale; }
    /// [Limit: >= 0] 0 pauses game time.
    void setTimeScale(float scale);
    uint64_t frameCount() const { return m_frameCount; }
    /// The physics step, in scaled seconds.
    float fixedDeltaTime() const { return 1.0f / 60.0f; }
    /// The longest frame the engine accounts for; a longer stall counts as this much.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    /// Reads the clock and starts a new frame. A suspended frame (the game behind another activity of the
    /// platform) lasts no time at all: every delta is 0 and the times stay where they were, so the frame
    /// after the suspension ends gets one frame's step, not the time spent away.
    void beginFrame(bool suspended = false);

private:
    const Clock& m_clock;
    double m_origin;
    double m_lastNow;
    float m_deltaTime = 0.0f;
    float m_unscaledDeltaTime = 0.0f;
    double m_time = 0.0;
    double m_unscaledTime = 0.0;
    float m_timeScale = 1.0f;
    uint64_t m_frameCount = 0;
};

}  // namespace ww
