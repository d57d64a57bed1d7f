// The ad orchestrator. Full-screen ads go by numbered sequences: each request takes the next network of
// its sequence's rotation and, when that one has nothing to show, tries the sequence's fall-back once.
// The primary interstitial is first requested by the first interstitial request of the run (which
// therefore falls back); the primary rewarded ad loads from the moment the manager is enabled. Both
// retry a failed load twice and stop for the run after the third failure in a row; an ad that opens
// resets its count. Rewards are paid only when a network reports one earned.
#include "game/ads/AdManager.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Engine.h"
#include "game/core/DataCentre.h"
#include "game/core/GameSettings.h"
#include "game/economy/RewardManager.h"

using ww::Log;

namespace {

/// The manager screens place their banners through, or null while ads are off for this player or no
/// manager exists.
AdManager* placing() {
    // noAds is tested first, so a player without ads does not even cause the manager to be
    // initialised through Instance.
    return DataCentre::noAds ? nullptr : AdManager::Instance();
}

/// The calls screens make, as detail lines ("AdManager: ShowBanner"), so a run can be followed.
void trace(const char* call) {
    Log::detail("AdManager: {}", call);
}

/// The game's sequences: interstitials on 0 (a forest chosen) and 1 (a level chosen, the level's
/// screens), skipping the first of the run and resting every other time on 1; rewarded videos on 2 and 3,
/// taking turns between the networks. The primary rewarded ad backs every rewarded request: it loads from
/// the start, while the video network starts only at its first request (which so finds nothing ready).
std::vector<AdSequence> gameSequences() {
    using N = AdNetwork;
    return {
        AdSequence({N::ADMOBINTERSTITIAL, N::VIDEOADS}, N::VIDEOADS, true),
        AdSequence({N::ADMOBINTERSTITIAL, N::EMPTY, N::VIDEOADS, N::EMPTY}, N::VIDEOADS, true),
        AdSequence({N::VIDEOADSREWARDEDVIDEO, N::ADMOBREWARDEDVIDEO}, N::ADMOBREWARDEDVIDEO, false),
        AdSequence({N::ADMOBREWARDEDVIDEO, N::VIDEOADSREWARDEDVIDEO}, N::ADMOBREWARDEDVIDEO, false),
    };
}

/// Year, month and day of `days` since 1970-01-01 (proleptic Gregorian).
void civilFromDays(int64_t days, int& year, int& month, int& day) {
    // Moves day 0 to 1 March of year 0. With years starting in March the leap day falls last, so
    // it does not shift the months before it.
    days += 719468;
    // An era is 400 years, or 146097 days. Division truncates toward zero, so negative days are
    // lowered first: -1 gives era -1 and day 146096 of it, not era 0 with a negative day.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    // Takes the leap days out before dividing by 365. For 1 January 1970, doe is 135080, so
    // (135080 - 92 + 3 - 0) / 365 gives year 369 of era 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March = 0. Continuing the example, doy is 306 and mp is 1532 / 153 = 10,
    // which becomes day 1 of month 1.
    const int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year before, so they add one: 369 + 4 * 400 +
    // 1 = 1970.
    year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// AdaptiveBanner and unknown values get the plain banner here; initializeAdmobBanner then computes
// the adaptive size itself and turns unknown values away.
ww::AdSize fixedSize(BannerSize size) {
    switch (size) {
        case BannerSize::MediumRectangle:
            return ww::AdSize::mediumRectangle();
        case BannerSize::IABBanner:
            return ww::AdSize::iabBanner();
        case BannerSize::Leaderboard:
            return ww::AdSize::leaderboard();
        case BannerSize::SmartBanner:
            return ww::AdSize::smartBanner();
        default:
            return ww::AdSize::banner();
    }
}

}  // namespace

AdManager::AdManager() : adSequences(gameSequences()) {
    // The date is split into the public fields so that a scene can change it; onEnable joins it
    // again into seconds.
    civilFromDays(GameSettings::ReleaseDay(), Year, Month, Day);
    // All three banner slots start with the same unit id but keep separate fields, so each can be
    // set on its own.
    aSAdmobBannerID = GameSettings::Text("ads.primaryNetwork.bannerId");
    aSAdmobBannerID02 = GameSettings::Text("ads.primaryNetwork.bannerId");
    aSAdmobRectangleBannerID = GameSettings::Text("ads.primaryNetwork.bannerId");
    aSAdmobInterstitialID = GameSettings::Text("ads.primaryNetwork.interstitialId");
    aSAdmobRewardedID = GameSettings::Text("ads.primaryNetwork.rewardedId");
    aSVideoAdsID = GameSettings::Text("ads.videoNetwork.gameId");
}

AdManager::~AdManager() = default;

// Makes sure the manager is initialised for a caller that arrives before onCreate has run.
// Repeated calls change nothing, since initialize returns early once done.
AdManager* AdManager::Instance() {
    AdManager* ads = Singleton<AdManager>::Instance();
    if (ads)
        ads->initialize();
    return ads;
}

void AdManager::onCreate() {
    Singleton<AdManager>::onCreate();
    // A duplicate stops before initialize, so it requests no banner of its own.
    if (isDuplicate())
        return;
    initialize();
}

void AdManager::onEnable() {
    // The flag makes this a one-time start: disabling and enabling the manager again neither
    // rebuilds the date nor throws away a rewarded ad that is already loaded.
    if (isDuplicate() || m_enabledOnce)
        return;
    m_enabledOnce = true;
    // Whole days times 86400 seconds: 2 January 1970 is day 1 and gives 86400. Changes to Year,
    // Month or Day after this point no longer count.
    m_releaseDate = ww::WallClock::daysFromCivil(Year, unsigned(Month), unsigned(Day)) * 86400;
    initialize();
    if (ww::PrimaryAdNetwork* primary = AdMob::network())
        primary->initialize({});
    RequestRewardBasedVideo();
}

void AdManager::initialize() {
    Log::info("initialize called...");
    if (initialized)
        return;
    // This is the only place that requests the first banner. If admobBanner is false now, turning
    // it on later leaves ShowBanner with no view to show.
    if (admobBanner)
        initializeAdmobBanner();
    initialized = true;
}

void AdManager::initializeAdmobBanner() {
    if (initAdmobBanner)
        return;
    // Set before the checks below, so a missing network or an invalid size is not tried again.
    initAdmobBanner = true;
    ww::AdSize size = fixedSize(admobBannerSize);
    if (admobBannerSize == BannerSize::AdaptiveBanner) {
        ww::PrimaryAdNetwork* primary = AdMob::network();
        if (!primary)
            return;
        const ww::AdScreenMetrics screen = primary->screenMetrics();
        // A safe-area width of zero or less counts as not reported, and the full screen width is
        // used.
        const int pixels = screen.safeAreaWidth > 0 ? screen.safeAreaWidth : screen.screenWidth;
        // The network wants the width in density-independent units: 1080 pixels at a display scale
        // of 3 give 360.
        size = primary->anchoredAdaptiveSize(int(float(pixels) / screen.displayScale));
    } else if (int(admobBannerSize) < 0 || int(admobBannerSize) > int(BannerSize::AdaptiveBanner)) {
        // A number outside the enum, for instance from scene data, requests no banner at all.
        return;
    }
    adMob.RequestBanner(aSAdmobBannerID, size, admobBannerPosition);
}

void AdManager::initializeAdmobInterstitial() {
    // ShowAdmobInterstitial calls this before each show; only the first call makes a request.
    if (initAdmobInterstitial)
        return;
    adMob.RequestInterstitial(aSAdmobInterstitialID);
    initAdmobInterstitial = true;
}

// Looked up at each use and not stored, so callers must handle null when the engine offers no
// video network.
ww::VideoAdNetwork* AdManager::videoAds() const {
    return ww::Engine::current().services().find<ww::VideoAdNetwork>();
}

void AdManager::initializeVideoAds() {
    ww::VideoAdNetwork* video = videoAds();
    // Tested against the network's own state, so each later request tries again until the network
    // reports itself initialised.
    if (video && !video->isInitialized())
        video->initialize(aSVideoAdsID, false);
}

// --- Sequences ---------------------------------------------------------------------------------------

void AdManager::ShowSequence(int sequenceId) {
    trace(("ShowSequence(" + std::to_string(sequenceId) + ")").c_str());
    if (sequenceId < 0 || sequenceId >= int(adSequences.size())) {
        Log::warning("AdManager: no ad sequence {}; there are {}", sequenceId, adSequences.size());
        return;
    }
    // Remembered even if the sequence turns out to be empty, because ShowDefaultFailover reads it
    // to find the fall-back.
    currentSeqNum = sequenceId;
    AdSequence& sequence = adSequences[size_t(sequenceId)];
    if (sequence.adSequence.empty()) {
        Log::warning("AdManager: ad sequence {} names no network", sequenceId);
        return;
    }
    // The modulo keeps the index inside the list even if the stored count is past its end, as
    // after the list was shortened.
    const AdNetwork network = sequence.adSequence[size_t(sequence.Count()) % sequence.adSequence.size()];
    // A skipped first request leaves before setCount, so it uses up no turn of the rotation.
    if (sequence.skipFirst && sequence.IsFirst())
        return;
    // The turn moves on before the show is tried, so a network with nothing ready still loses its
    // turn. With four entries, count 3 becomes (3 + 1) % 4 = 0.
    sequence.setCount((sequence.Count() + 1) % int(sequence.adSequence.size()));
    Log::info("{}", sequence.Count());
    Log::info("{}", AdNetworkName(network));
    // The fall-back is skipped when it is the network that just failed. In sequence 3, turn 0 is
    // the primary rewarded ad, which is also the fall-back, so it is tried once. EMPTY returns
    // true, so a resting turn calls no fall-back.
    if (!showAdNetwork(network) && sequence.failOver != network)
        showAdNetwork(sequence.failOver);
}

void AdManager::ShowDefaultFailover(AdNetwork current) {
    // currentSeqNum is public and may hold any number, so it is checked again before it is used as
    // an index.
    if (currentSeqNum < 0 || currentSeqNum >= int(adSequences.size()))
        return;
    const AdNetwork failOver = adSequences[size_t(currentSeqNum)].failOver;
    if (failOver != current)
        showAdNetwork(failOver);
}

bool AdManager::showAdNetwork(AdNetwork currNetwork) {
    switch (currNetwork) {
        case AdNetwork::ADMOBINTERSTITIAL:
            return ShowAdmobInterstitial();
        case AdNetwork::VIDEOADS:
            return ShowVideoAds();
        case AdNetwork::ADMOBREWARDEDVIDEO:
            return ShowAdmobRewardedVideo();
        case AdNetwork::VIDEOADSREWARDEDVIDEO:
            return ShowVideoAdsRewardedVideo();
        default:
            return true;  // EMPTY counts as served
    }
}

bool AdManager::ShowAdmobInterstitial() {
    initializeAdmobInterstitial();
    return adMob.ShowInterstitial();
}

bool AdManager::ShowVideoAds() {
    initializeVideoAds();
    ww::VideoAdNetwork* video = videoAds();
    // Initialisation may still be under way after the call above. Returning false lets
    // ShowSequence try its fall-back.
    if (!video || !video->isInitialized() || !video->isReady(videoAdsInitzone))
        return false;
    video->show(videoAdsInitzone);
    return true;
}

bool AdManager::ShowVideoAdsRewardedVideo() {
    initializeVideoAds();
    // An emptied zone setting falls back to the default name, and the field keeps it from then on.
    if (videoAdsRewardedzone.empty())
        videoAdsRewardedzone = "rewardedVideo";
    ww::VideoAdNetwork* video = videoAds();
    if (!video || !video->isReady(videoAdsRewardedzone))
        return false;
    // The result may arrive after the manager is destroyed. m_alive dies with the manager, so the
    // callback tests the weak pointer before it touches this.
    std::weak_ptr<int> alive = m_alive;
    video->show(videoAdsRewardedzone, [this, alive](ww::VideoShowResult result) {
        if (!alive.expired())
            AdCallbackhandler(result);
    });
    // True means only that the video was handed over; whether the player is paid is decided later
    // in AdCallbackhandler.
    return true;
}

void AdManager::AdCallbackhandler(ww::VideoShowResult result) {
    switch (result) {
        case ww::VideoShowResult::Failed:
            Log::info("I swear this has never happened to me before");
            break;
        case ww::VideoShowResult::Skipped:
            Log::info("Ad skipped. Son, I am dissapointed in you");
            break;
        case ww::VideoShowResult::Finished:
            // Finished is the one result that pays; a skipped or failed video is only logged.
            RewardedAdReward();
            Log::info("Ad Finished. Rewarding player...");
            break;
    }
}

// --- The primary rewarded ad -------------------------------------------------------------------------

bool AdManager::ShowAdmobRewardedVideo() {
    // rewardedShowed holds from one show until the next ad is requested, which keeps the same ad
    // from being shown twice. rewardedStopped refuses requests after repeated load failures.
    if (rewardedShowed || rewardedStopped) {
        Log::info("Interstitial already showed");
        return false;
    }
    if (rewardBasedVideo && rewardBasedVideo->isLoaded()) {
        rewardBasedVideo->show();
        rewardedShowed = true;
        return true;
    }
    // Nothing is ready to show, so a new load starts for a later request and this one reports
    // false.
    RequestRewardBasedVideo();
    return false;
}

void AdManager::RequestRewardBasedVideo() {
    ww::PrimaryAdNetwork* primary = AdMob::network();
    // Assigning destroys any earlier ad, which the manager owns. Without a primary network the
    // pointer stays null and rewarded requests report false.
    rewardBasedVideo = primary ? primary->createRewarded(aSAdmobRewardedID) : nullptr;
    if (rewardBasedVideo) {
        ww::AdEvents& events = rewardBasedVideo->events;
        // The handlers are set before load is called, so a result reported during that call
        // already finds them.
        events.loaded = [this] { HandleRewardedAdLoaded(); };
        events.opening = [this] { RewardedAd_OnAdOpening(); };
        events.earnedReward = [this] { HandleUserEarnedReward(); };
        events.closed = [this] { HandleRewardedAdClosed(); };
        events.failedToLoad = [this](const std::string& message) { RewardedAd_OnAdFailedToLoad(message); };
        events.failedToShow = [this](const std::string& message) { RewardedAd_OnAdFailedToShow(message); };
        rewardBasedVideo->load(AdMob::createRewardedRequest());
    }
    rewardedShowed = false;
}

void AdManager::ReinitializeRewarded() {
    // The old ad is released before its successor is created, so the two never exist side by side.
    rewardBasedVideo.reset();
    RequestRewardBasedVideo();
    rewardedShowed = false;
}

void AdManager::HandleRewardedAdLoaded() {
    Log::info("ADMOB rewarded Loaded");
}

void AdManager::RewardedAd_OnAdFailedToLoad(const std::string&) {
    // The old value is compared: failures find 0 and 1 and load again, and the third finds 2 and
    // stops. A successful load does not reset the count; only opening an ad does.
    if (rewardedFailedCounter++ < 2)
        ReinitializeRewarded();
    else
        rewardedStopped = true;
}

void AdManager::RewardedAd_OnAdOpening() {
    rewardedFailedCounter = 0;
}

void AdManager::HandleUserEarnedReward() {
    // Goes through Instance, so the reward is paid by the registered manager.
    if (AdManager* ads = Instance())
        ads->RewardedAdReward();
}

void AdManager::HandleRewardedAdClosed() {
    // Loads the next ad as soon as this one closes, which also clears rewardedShowed so that it
    // may be shown.
    ReinitializeRewarded();
}

void AdManager::RewardedAd_OnAdFailedToShow(const std::string&) {}

// Both networks' rewards end here, so a change in how they are paid belongs in this one place.
void AdManager::RewardedAdReward() {
    if (RewardManager* rewards = RewardManager::Instance())
        rewards->ManageAllRewards();
    else
        Log::warning("AdManager: a reward was earned but no RewardManager exists to pay it");
}

// --- Banners -----------------------------------------------------------------------------------------

void AdManager::ShowBanner() {
    trace("ShowBanner");
    // The view exists only after a banner request, so a call without one does nothing. The release
    // date is not checked here; ScreenShown does that.
    if (admobBanner && adMob.bannerView)
        adMob.bannerView->show();
}

void AdManager::HideBanner() {
    trace("HideBanner");
    // Does not ask admobBanner, so a banner already up can be hidden after the setting is turned
    // off.
    if (adMob.bannerView)
        adMob.bannerView->hide();
}

void AdManager::ShowBanner02() {
    trace("ShowBanner02");
    // A banner already marked as showing is not requested again. HideBanner02 clears the mark, so
    // the next show makes a new request.
    if (isShowingBanner02)
        return;
    adMob.RequestBanner02(aSAdmobBannerID02, ww::AdSize::banner(), admobBannerPosition02);
    if (adMob.bannerView02)
        adMob.bannerView02->show();
    isShowingBanner02 = true;
}

void AdManager::HideBanner02() {
    trace("HideBanner02");
    if (!adMob.bannerView02)
        return;
    adMob.bannerView02->hide();
    isShowingBanner02 = false;
}

void AdManager::ShowAdmobBannerRectangle() {
    trace("ShowAdmobBannerRectangle");
    // Works like the second banner: one request per showing, and HideAdmobBannerRectangle allows
    // the next.
    if (isShowingRectangle)
        return;
    adMob.RequestBannerRectangle(aSAdmobRectangleBannerID, ww::AdSize::mediumRectangle(),
                                 admobBannerRectanglePosition);
    if (adMob.bannerViewRectangle)
        adMob.bannerViewRectangle->show();
    isShowingRectangle = true;
}

void AdManager::HideAdmobBannerRectangle() {
    trace("HideAdmobBannerRectangle");
    if (!adMob.bannerViewRectangle)
        return;
    adMob.bannerViewRectangle->hide();
    isShowingRectangle = false;
}

namespace {
// A slot that was never requested has no view and counts as not shown.
bool visible(const std::unique_ptr<ww::BannerAd>& view) {
    return view && view->isVisible();
}
}  // namespace

bool AdManager::bannerShown() const {
    return visible(adMob.bannerView);
}
bool AdManager::banner02Shown() const {
    return visible(adMob.bannerView02);
}
bool AdManager::rectangleShown() const {
    return visible(adMob.bannerViewRectangle);
}

bool AdManager::ShowAdsForTimeCheck() const {
    const int64_t now = ww::WallClock::nowUnixSeconds();
    // Before the first enable m_releaseDate is still 0 and would pass as long released, so the
    // date is built from the fields instead.
    const int64_t release = m_enabledOnce
                                ? m_releaseDate
                                : ww::WallClock::daysFromCivil(Year, unsigned(Month), unsigned(Day)) * 86400;
    // The release value is a local midnight counted as if it were UTC, so the current time is
    // shifted to local before comparing. With release 86400 and an offset of 7200, this turns true
    // at 79200.
    return release <= now + ww::WallClock::utcOffsetSeconds(now);
}

// --- Where screens place ads -------------------------------------------------------------------------

void AdManager::ScreenShown(AdScreen kind) {
    AdManager* ads = placing();
    if (!ads)
        return;
    // The release date holds back only the first and second banners; the rectangle and the
    // full-screen ads go ahead without it.
    const bool released = ads->ShowAdsForTimeCheck();
    switch (kind) {
        case AdScreen::Loading:
            // Before release, the rectangle is the only banner a loading screen puts up.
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
            // The interstitial is asked for after the banners are switched. Menu shares this
            // branch but requests none.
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
        // Both leave their banners standing; the next screen's ScreenShown call replaces or hides
        // them.
        case AdScreen::Level:
            break;
        case AdScreen::LevelOverlay:
            if (released)
                ads->HideBanner02();
            break;
        case AdScreen::ClassicShop:
            // Puts back the second banner that showing the shop took down.
            if (released)
                ads->ShowBanner02();
            break;
    }
}

void AdManager::RequestInterstitial(int sequence) {
    // The release date is not checked here: noAds and a missing manager are what stop the request
    // before the sequence's own rules apply.
    if (AdManager* ads = placing())
        ads->ShowSequence(sequence);
}
