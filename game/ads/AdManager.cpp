#include "game/ads/AdManager.h"

#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"
#include "game/core/DataCentre.h"
#include "game/core/GameSettings.h"
#include "game/economy/RewardManager.h"

namespace {

/// The manager screens place their banners through, or null while ads are off for this player or no
/// manager exists.
AdManager* placing() {
    return DataCentre::noAds ? nullptr : AdManager::Instance();
}

}  // namespace

void AdManager::ScreenShown(AdScreen kind) {
    AdManager* ads = placing();
    if (!ads)
        return;
    const bool released = ads->ShowAdsForTimeCheck();
    switch (kind) {
        case AdScreen::Loading:
            ads->ShowAdmobBannerRectangle();
            ads->HideBanner02();
            if (released)
                ads->ShowBanner();
            break;
        case AdScreen::Menu:
        case AdScreen::LevelOverlay:
            ads->HideBanner();
            ads->HideAdmobBannerRectangle();
            if (released)
                ads->ShowBanner02();
            if (kind == AdScreen::LevelOverlay)
                ads->ShowSequence(1);
            break;
        case AdScreen::Level:
            if (released)
                ads->ShowBanner();
            break;
        case AdScreen::ClassicShop:
            ads->HideBanner();
            ads->HideAdmobBannerRectangle();
            if (released)
                ads->HideBanner02();
            break;
    }
}

void AdManager::ScreenHidden(AdScreen kind) {
    AdManager* ads = placing();
    if (!ads)
        return;
    const bool released = ads->ShowAdsForTimeCheck();
    switch (kind) {
        case AdScreen::Loading:
            if (released)
                ads->HideBanner();
            ads->HideAdmobBannerRectangle();
            break;
        case AdScreen::Menu:
        case AdScreen::Level:
            break;
        case AdScreen::LevelOverlay:
            if (released)
                ads->HideBanner02();
            break;
        case AdScreen::ClassicShop:
            if (released)
                ads->ShowBanner02();
            break;
    }
}

void AdManager::RequestInterstitial(int sequence) {
    if (AdManager* ads = placing())
        ads->ShowSequence(sequence);
}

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
    // Without an ad network on this build a rewarded video counts as watched at once, so the offers that
    // pay for videos can be played through.
    if (sequence == kRewardedVideo1 || sequence == kRewardedVideo2)
        if (RewardManager* rewards = RewardManager::Instance()) {
            ww::Log::info("AdManager: no video network on this build; the rewarded video counts as watched");
            rewards->ManageAllRewards();
        }
}

bool AdManager::ShowAdsForTimeCheck() const {
    const int64_t now = ww::WallClock::nowUnixSeconds();
    const int64_t today = (now + ww::WallClock::utcOffsetSeconds(now)) / 86400;
    return today >= GameSettings::ReleaseDay();
}
