#pragma once

#include "game/core/Singleton.h"

/// The kinds of screen that place banners when they are shown or hidden; each kind has one sequence of
/// banner calls, kept by `AdManager::ScreenShown` and `AdManager::ScreenHidden`.
enum class AdScreen {
    /// The boot splash and the loading screen. Shown: the rectangle up, the second banner down, the first
    /// banner up once released. Hidden (the loading screen's first panel only; the others leave the banners
    /// up for the screen that follows): the first banner down once released, then the rectangle down.
    Loading,
    /// The main menu and bird selection. Shown: the first banner and the rectangle down, the second banner
    /// up once released. Hidden: nothing.
    Menu,
    /// Pause, level complete and level failed over a level. Shown: as Menu, then an interstitial from
    /// sequence 1. Hidden: the second banner down once released.
    LevelOverlay,
    /// A hunting level, once it has run its first 4 real seconds (the level master waits them). Shown: the
    /// first banner up once released. Hidden: nothing.
    Level,
    /// The older flow's gun shop. Shown: the first banner and the rectangle down, and the second banner too
    /// once released. Hidden: the second banner up once released.
    ClassicShop,
};

/// The ad orchestrator as the boot and menu screens call it. This version keeps the banner states and logs
/// each call; the networks behind it arrive with the ad orchestration work.
///
/// The instance operations never read the profile. The static placement policy below is what screens
/// call: it applies the profile's `noAds` for them and does nothing while no manager exists.
class AdManager : public Singleton<AdManager> {
public:
    /// The banner calls for a screen of `kind` being shown (see AdScreen), unless `noAds` is set.
    static void ScreenShown(AdScreen kind);
    /// The banner calls for a screen of `kind` being hidden (see AdScreen), unless `noAds` is set.
    static void ScreenHidden(AdScreen kind);
    /// Asks ad sequence `sequence` for an interstitial unless `noAds` is set (rewarded videos, which
    /// players ask for, go to ShowSequence directly).
    static void RequestInterstitial(int sequence);

    void ShowBanner();
    void HideBanner();
    void ShowBanner02();
    void HideBanner02();
    void ShowAdmobBannerRectangle();
    void HideAdmobBannerRectangle();
    /// The sequences that show rewarded videos (the free-cash and extra-time offers).
    static constexpr int kRewardedVideo1 = 2;
    static constexpr int kRewardedVideo2 = 3;
    /// Asks ad sequence `sequence` (0-3) for its next interstitial or rewarded video; logged here. Without a
    /// network a rewarded video is earned at once: `RewardManager::ManageAllRewards` credits it.
    void ShowSequence(int sequence);
    /// True once the configured release date has passed (today's date on or after it).
    bool ShowAdsForTimeCheck() const;

    bool bannerShown() const { return m_banner; }
    bool banner02Shown() const { return m_banner02; }
    bool rectangleShown() const { return m_rectangle; }

private:
    void set(bool& state, bool shown, const char* call);

    bool m_banner = false;
    bool m_banner02 = false;
    bool m_rectangle = false;
};
