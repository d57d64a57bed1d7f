#pragma once

#include <memory>
#include <string>

#include "engine/sdk/PrimaryAdNetwork.h"

/// The game's wrapper round the primary ad network: it owns the three banner views and the interstitial,
/// builds every banner and interstitial request, and runs the interstitial's load, show and retry cycle.
/// It reaches the network through the engine's services each time; without one, requests do nothing and
/// nothing is ever loaded.
///
/// Every request carries the player's consent: "npa" = "1" (non-personalised ads) unless the consent panel
/// stored an acceptance ("GDPRPenal" 1 and "AdmobGdpr" 1 in the engine's settings store), read at each
/// request.
class AdMob {
public:
    AdMob() = default;
    AdMob(const AdMob&) = delete;
    AdMob& operator=(const AdMob&) = delete;

    /// The first banner's view, replaced by each request.
    std::unique_ptr<ww::BannerAd> bannerView;
    /// The second banner's view.
    std::unique_ptr<ww::BannerAd> bannerView02;
    /// The medium rectangle's view.
    std::unique_ptr<ww::BannerAd> bannerViewRectangle;
    /// The current interstitial, and the ad unit it was requested for.
    std::unique_ptr<ww::FullScreenAd> interstitial;
    std::string interstitialID;
    /// Set once the current interstitial was shown, until it is requested again.
    bool interstitialShowed = false;
    /// Set for the rest of the run after the third failed load in a row.
    bool interstitialStopped = false;
    /// Failed loads in a row; an opened interstitial resets it.
    int interstitialFailedCounter = 0;

    /// A new first banner (with its event handlers), loaded; it stays hidden until shown.
    void RequestBanner(const std::string& adID, ww::AdSize adSize, ww::AdPosition adPosition);
    /// A new second banner, loaded, without handlers.
    void RequestBanner02(const std::string& adID, ww::AdSize adSize, ww::AdPosition adPosition);
    /// A new medium rectangle, loaded, without handlers.
    void RequestBannerRectangle(const std::string& adID, ww::AdSize adSize, ww::AdPosition adPosition);
    /// A new interstitial for `adID` with its handlers, loaded; clears `interstitialShowed`.
    void RequestInterstitial(const std::string& adID);
    /// Destroys the interstitial and requests a new one for the same ad unit.
    void ReinitializeIterstitial();
    /// Shows the interstitial when it has loaded and was neither shown nor stopped; true when it was.
    bool ShowInterstitial();
    /// A banner or interstitial request: "color_bg" = "9B30FF" and the consent extra.
    static ww::AdRequest createAdRequest();
    /// A rewarded request: the consent extra only.
    static ww::AdRequest createRewardedRequest();

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosing();
    void HandleAdClosed();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosing();
    void HandleInterstitialClosed();

    /// The primary network the engine provides, or null (logged once per run).
    static ww::PrimaryAdNetwork* network();

private:
    /// Adds "npa" = "1" unless the player accepted personalised ads.
    static void addConsent(ww::AdRequest& request);
    std::unique_ptr<ww::BannerAd> newBanner(const std::string& adID, ww::AdSize adSize,
                                            ww::AdPosition adPosition);
};
