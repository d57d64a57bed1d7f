/*
 * Converts between local ticks, UTC ticks and the decimal text kept in the profile. Packing takes
 * the UTC offset off, wraps negative values and sets bit 63; unpacking undoes this in reverse
 * order and rejects text that gives no valid time. The offset itself is not stored, so unpackLocal
 * works it out again for the device in use.
 */
#include "game/economy/PackedDate.h"

#include <spdlog/fmt/fmt.h>

#include <charconv>
#include <ctime>

#include "engine/platform/WallClock.h"

namespace {
constexpr uint64_t kLocalBit = uint64_t(1) << 63;
constexpr uint64_t kTicksMask = (uint64_t(1) << 62) - 1;
constexpr int64_t kTicksCeiling = int64_t(1) << 62;

// Rounds down where plain division rounds towards zero: -7 / 2 is -3, but this gives -4. Instants
// before 1970 thus fall in the right second.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

int64_t PackedDate::offsetTicksAt(int64_t utcTicks) {
    const int64_t unix = floorDiv(utcTicks - kUnixEpochTicks, kTicksPerSecond);
    return int64_t(ww::WallClock::utcOffsetSeconds(unix)) * kTicksPerSecond;
}

int64_t PackedDate::nowLocal() {
    const int64_t unix = ww::WallClock::nowUnixSeconds();
    return (unix + ww::WallClock::utcOffsetSeconds(unix)) * kTicksPerSecond + kUnixEpochTicks;
}

std::string PackedDate::pack(int64_t localTicks, int utcOffsetSeconds) {
    int64_t utc = localTicks - int64_t(utcOffsetSeconds) * kTicksPerSecond;
    // A local time in the first hours of year 1 goes below zero when the zone is ahead of UTC.
    if (utc < 0)
        utc += kTicksCeiling;
    return std::to_string(int64_t(uint64_t(utc) | kLocalBit));
}

std::string PackedDate::packNow() {
    return pack(nowLocal(), ww::WallClock::utcOffsetSeconds(ww::WallClock::nowUnixSeconds()));
}

std::optional<int64_t> PackedDate::unpackUtc(std::string_view text) {
    int64_t packed = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, packed);
    // from_chars stops at the first character it can't use, so the end test rejects text such as
    // "12x".
    if (text.empty() || error != std::errc() || at != end)
        return std::nullopt;
    // Drops bits 62 and 63, leaving the tick count.
    int64_t utc = int64_t(uint64_t(packed) & kTicksMask);
    // The top day of the 62-bit range is where times just before year 1 went when taken modulo 2^62.
    if (utc > kTicksCeiling - kTicksPerDay)
        utc -= kTicksCeiling;
    // One day below zero is allowed for the wrapped times that pack can produce.
    if (utc < -kTicksPerDay || utc > kMaxTicks)
        return std::nullopt;
    return utc;
}

std::optional<int64_t> PackedDate::unpackLocal(std::string_view text) {
    const std::optional<int64_t> utc = unpackUtc(text);
    if (!utc)
        return std::nullopt;
    return *utc + offsetTicksAt(*utc);
}

std::string PackedDate::describe(int64_t ticks) {
    const std::time_t seconds = std::time_t(floorDiv(ticks - kUnixEpochTicks, kTicksPerSecond));
    std::tm parts{};
    // The ticks already include the local offset, so they are split as UTC; localtime_r would add
    // the offset twice.
    gmtime_r(&seconds, &parts);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1,
                       parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
}
