#include "game/ads/AdManager.h"

#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"
#include "game/core/GameSettings.h"

void AdManager::set(bool& state, bool shown, const char* call) {
    state = shown;
    ww::Log::info("AdManager: {}", call);
}

void AdManager::ShowBanner() {
    set(m_banner, true, "ShowBanner");
}
void AdManager::HideBanner() {
    set(m_banner, false, "HideBanner");
}
void AdManager::ShowBanner02() {
    set(m_banner02, true, "ShowBanner02");
}
void AdManager::HideBanner02() {
    set(m_banner02, false, "HideBanner02");
}
void AdManager::ShowAdmobBannerRectangle() {
    set(m_rectangle, true, "ShowAdmobBannerRectangle");
}
void AdManager::HideAdmobBannerRectangle() {
    set(m_rectangle, false, "HideAdmobBannerRectangle");
}

void AdManager::ShowSequence(int sequence) {
    ww::Log::info("AdManager: ShowSequence({})", sequence);
}

bool AdManager::ShowAdsForTimeCheck() const {
    const int64_t now = ww::WallClock::nowUnixSeconds();
    const int64_t today = (now + ww::WallClock::utcOffsetSeconds(now)) / 86400;
    return today >= GameSettings::ReleaseDay();
}
