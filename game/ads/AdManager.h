#pragma once

#include "game/core/Singleton.h"

/// The ad orchestrator as the boot and menu screens call it. This version keeps the banner states and logs
/// each call; the networks behind it arrive with the ad orchestration work.
class AdManager : public Singleton<AdManager> {
public:
    void ShowBanner();
    void HideBanner();
    void ShowBanner02();
    void HideBanner02();
    void ShowAdmobBannerRectangle();
    void HideAdmobBannerRectangle();
    /// Asks ad sequence `sequence` (0-3) for its next interstitial; logged here.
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
