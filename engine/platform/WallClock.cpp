/*
 * Reads the system clock unless a pinned time, shared by the whole process, replaces it.
 */
#include "engine/platform/WallClock.h"

#include <ctime>

namespace ww {

namespace {
std::optional<int64_t> g_pinned;
}

int64_t WallClock::nowUnixSeconds() {
    return g_pinned ? *g_pinned : int64_t(std::time(nullptr));
}

int WallClock::utcOffsetSeconds(int64_t unixSeconds) {
    const std::time_t t = std::time_t(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return int(local.tm_gmtoff);
}

void WallClock::pin(std::optional<int64_t> unixSeconds) {
    g_pinned = unixSeconds;
}

int64_t WallClock::daysFromCivil(int year, unsigned month, unsigned day) {
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = int(month) - 1;
    date.tm_mday = int(day);
    // `timegm` reads the date as UTC midnight, so the division is exact, also before 1970:
    // 1969-12-31 gives -86400 / 86400 = -1.
    return int64_t(timegm(&date)) / 86400;
}

}  // namespace ww
