/*
 * Turns the configured day into a local-midnight timestamp on the first enable and shows the
 * listed icons if that moment has come.
 */
#include "game/services/MarketingScript.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"

void MarketingScript::onEnable() {
    if (m_started)
        return;
    m_started = true;
    if (Month < 1 || Month > 12 || Day < 1 || Day > 31) {
        ww::Log::warning(
            "MarketingScript: {}-{}-{} is no date (Year, Month 1-12, Day 1-31); icons left as they are", Year,
            Month, Day);
        return;
    }
    const int64_t midnightUtc = ww::WallClock::daysFromCivil(Year, unsigned(Month), unsigned(Day)) * 86400;
    // Subtracting the offset moves UTC midnight to local midnight: two hours ahead of UTC, 7200
    // seconds come off.
    releaseDate = midnightUtc - ww::WallClock::utcOffsetSeconds(midnightUtc);
    if (releaseDate > ww::WallClock::nowUnixSeconds())
        return;
    for (const ww::Ref<ww::SceneObject>& icon : marketingICONS)
        if (icon)
            icon->setActive(true);
}
