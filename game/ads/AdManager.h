#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/PrimaryAdNetwork.h"
#include "engine/sdk/VideoAdNetwork.h"
#include "game/ads/AdMob.h"
#include "game/ads/AdNetwork.h"
#include "game/ads/AdSequence.h"
#include "game/ads/BannerSize.h"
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

/// The one persistent component through which every screen shows advertising, over the primary network
/// (through the `AdMob` wrapper: three banner slots, the interstitial) and the video network (an
/// interstitial video and a rewarded video), both reached through the engine's services. A caller asks
/// for a numbered ad sequence; the sequence's rotation picks the network, with one fall-back when that
/// one has nothing ready. A rewarded ad that completes on either network pays through `RewardManager`.
///
/// The instance operations never read the profile. The static placement policy below is what screens
/// call: it applies the profile's `noAds` for them and does nothing while no manager exists.
class AdManager : public Singleton<AdManager> {
public:
    AdManager();
    ~AdManager() override;

    /// The registered manager, initialised (once), or null when none exists.
    static AdManager* Instance();

    /// The banner calls for a screen of `kind` being shown (see AdScreen), unless `noAds` is set.
    static void ScreenShown(AdScreen kind);
    /// The banner calls for a screen of `kind` being hidden (see AdScreen), unless `noAds` is set.
    static void ScreenHidden(AdScreen kind);
    /// Asks ad sequence `sequence` for an interstitial unless `noAds` is set (rewarded videos, which
    /// players ask for, go to ShowSequence directly).
    static void RequestInterstitial(int sequence);

    /// The sequences that show rewarded videos (the free-cash and extra-time offers).
    static constexpr int kRewardedVideo1 = 2;
    static constexpr int kRewardedVideo2 = 3;

    // Settings, set with the scene; the constructor takes the ad unit ids, the video network's game id and
    // the release date from the game's settings file and the sequences from the game's defaults.
    /// The release date. [Limit: a real date]
    int Day = 1;
    int Month = 1;
    int Year = 1970;
    /// Index = sequence id; callers use 0 (forest chosen), 1 (level chosen, level screens), 2 and 3
    /// (rewarded offers).
    std::vector<AdSequence> adSequences;
    /// Request the first banner at initialisation and allow ShowBanner.
    bool admobBanner = true;
    BannerSize admobBannerSize = BannerSize::Banner;
    ww::AdPosition admobBannerPosition = ww::AdPosition::BottomLeft;
    /// The second banner's anchor; it is always a standard banner.
    ww::AdPosition admobBannerPosition02 = ww::AdPosition::Top;
    ww::AdPosition admobBannerRectanglePosition = ww::AdPosition::BottomRight;
    std::string aSAdmobBannerID;
    std::string aSAdmobBannerID02;
    std::string aSAdmobRectangleBannerID;
    std::string aSAdmobInterstitialID;
    std::string aSAdmobRewardedID;
    std::string aSVideoAdsID;
    std::string videoAdsInitzone = "video";
    std::string videoAdsRewardedzone = "rewardedVideo";

    // Run-time state.
    /// Id of the last sequence requested.
    int currentSeqNum = 0;
    bool initialized = false;
    bool initAdmobBanner = false;
    bool initAdmobInterstitial = false;
    bool isShowingBanner02 = false;
    bool isShowingRectangle = false;
    /// The primary network's current rewarded ad; its show and retry state.
    std::unique_ptr<ww::FullScreenAd> rewardBasedVideo;
    bool rewardedShowed = false;
    bool rewardedStopped = false;
    int rewardedFailedCounter = 0;
    /// The primary network's wrapper, owned by the manager.
    AdMob adMob;

    void onCreate() override;
    void onEnable() override;

    /// Requests a full-screen ad from sequence `sequenceId`: the next network of its rotation, or its
    /// fall-back once when that one cannot show. An id past the configured sequences does nothing.
    void ShowSequence(int sequenceId);
    void ShowBanner();
    void HideBanner();
    void ShowBanner02();
    void HideBanner02();
    void ShowAdmobBannerRectangle();
    void HideAdmobBannerRectangle();
    /// True once the release date (local midnight) is not later than the device's local date and time.
    bool ShowAdsForTimeCheck() const;
    /// Pays the pending reward through `RewardManager::ManageAllRewards`.
    void RewardedAdReward();
    /// Shows the fall-back of sequence `currentSeqNum` if it is not `current`.
    void ShowDefaultFailover(AdNetwork current);
    /// Destroys the rewarded ad, requests a new one, clears `rewardedShowed`.
    void ReinitializeRewarded();

    // The network and format operations the sequences dispatch to; each returns whether an ad was handed
    // to its network for showing.
    bool showAdNetwork(AdNetwork currNetwork);
    bool ShowAdmobInterstitial();
    bool ShowVideoAds();
    bool ShowAdmobRewardedVideo();
    bool ShowVideoAdsRewardedVideo();
    /// A new primary rewarded ad, loading.
    void RequestRewardBasedVideo();

    /// The video network's rewarded show results.
    void AdCallbackhandler(ww::VideoShowResult result);
    void HandleRewardedAdLoaded();
    void RewardedAd_OnAdFailedToLoad(const std::string& message);
    void RewardedAd_OnAdOpening();
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();
    void RewardedAd_OnAdFailedToShow(const std::string& message);

    /// Whether the first banner, the second banner and the rectangle are asked to show now.
    bool bannerShown() const;
    bool banner02Shown() const;
    bool rectangleShown() const;

    /// The release date as seconds since 1970 of local midnight, built when first enabled.
    int64_t releaseDate() const { return m_releaseDate; }

private:
    void initialize();
    void initializeAdmobBanner();
    void initializeAdmobInterstitial();
    void initializeVideoAds();
    /// The video network the engine provides, or null.
    ww::VideoAdNetwork* videoAds() const;

    bool m_enabledOnce = false;
    int64_t m_releaseDate = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
