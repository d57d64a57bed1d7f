#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The daily reward's stored claim time: a signed 64-bit number in decimal text. Bits 0-61 hold the
/// instant in UTC as 100-nanosecond ticks since 0001-01-01 00:00:00 (a negative value taken modulo 2^62);
/// bit 63 marks a local time, so the number is negative. Times in memory are local ticks: UTC ticks plus
/// the device's UTC offset at that instant, as the calendar on the device shows it.
class PackedDate {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    /// Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    /// The last tick of 9999-12-31, the latest time the form holds.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    /// The current local time in ticks, from the wall clock.
    static int64_t nowLocal();
    /// The packed text of local time `localTicks` whose UTC offset is `utcOffsetSeconds`.
    static std::string pack(int64_t localTicks, int utcOffsetSeconds);
    /// The packed text of the current local time, from the wall clock.
    static std::string packNow();
    /// The UTC ticks in packed `text`, or nothing when the text is not a packed time (empty, not a whole
    /// number, or a time outside years 1-9999).
    static std::optional<int64_t> unpackUtc(std::string_view text);
    /// The local ticks on this device of packed `text`, or nothing as for `unpackUtc`.
    static std::optional<int64_t> unpackLocal(std::string_view text);
    /// "2026-12-23 02:15:46" for log lines.
    static std::string describe(int64_t ticks);

private:
    /// This device's UTC offset at the instant of `utcTicks`, in ticks.
    static int64_t offsetTicksAt(int64_t utcTicks);
};
