#pragma once

#include <cstdint>
#include <optional>

namespace ww {

/// The calendar: the current date and time for what follows the real calendar (daily rewards, release
/// dates). Gameplay timing never reads it; it reads `Time`. Tests and scripts can pin it.
class WallClock {
public:
    /// Seconds since 1970-01-01 UTC.
    static int64_t nowUnixSeconds();
    /// The local time zone's offset from UTC at `unixSeconds`, in seconds.
    static int utcOffsetSeconds(int64_t unixSeconds);
    /// Pins the clock to `unixSeconds` (nothing: back to the system clock).
    static void pin(std::optional<int64_t> unixSeconds);
    /// Days since 1970-01-01 of a calendar date (proleptic Gregorian).
    static int64_t daysFromCivil(int year, unsigned month, unsigned day);
};

}  // namespace ww
