#pragma once

namespace ww {

/// Where the engine reads elapsed real time from. The game uses the real clock; tests and `--fixed-dt`
/// runs use a manual one, so a test never sleeps and a six-second wait costs nothing.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the clock was made.
    virtual double now() const = 0;
};

/// The wall clock (steady, monotonic).
class RealClock final : public Clock {
public:
    RealClock();
    double now() const override;

private:
    double m_origin;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    double now() const override { return m_now; }
    /// Moves the clock forward. [Limit: seconds >= 0]
    void advance(double seconds) { m_now += seconds; }

private:
    double m_now = 0.0;
};

}  // namespace ww
