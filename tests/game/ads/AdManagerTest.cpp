/*
 * Drives the ad manager over sandbox networks and a stepped clock, checking which network each
 * sequence request picks, when the fall-back runs, what a rewarded video pays, when failed loads
 * stop a format and what consent adds to a request. A test usually replaces sequence 0, clears the
 * captured log, calls ShowSequence and steps the world so that loads and ads can finish. Results
 * are read from log lines, from the sandbox's full-screen state and from the manager's own
 * counters. The log and the pinned clock are shared by the whole process, so the order of
 * clearing, requesting and reading matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"
#include "game/ads/AdManager.h"
#include "game/ads/GDPRScript.h"
#include "game/economy/RewardManager.h"
#include "tests/game/ads/AdSandboxFixture.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;
using N = AdNetwork;

namespace {

/// A manager over the quick sandbox networks, a reward manager waiting for the 2000 offer's video, and
/// a clock past the release date.
class Ads : public test::ProfileFixture {
protected:
    // The networks are installed in the initialiser list, so they exist before the body creates
    // the manager that uses them.
    Ads() : sandbox(test::installQuickAds(world)) {
        // Noon on 15 June 2025: whole days turned into seconds, plus 43200.
        WallClock::pin(WallClock::daysFromCivil(2025, 6, 15) * 86400 + 12 * 3600);
        rewards = &world.make("Rewards").addComponent<RewardManager>();
        rewards->RewardType = 1;
        rewards->is2000 = 1;
        // The batch stays open to the end of the constructor, so Year, Month and Day are already
        // set when the manager is enabled.
        Engine::BuildBatch batch(world.engine());  // the date is read when the manager is first enabled
        ads = &world.make("Ads").addComponent<AdManager>();
        ads->Year = 2025;
        ads->Month = 1;
        ads->Day = 1;
    }
    // The pin outlives the fixture unless it is released here, and later tests would then run on
    // this date.
    ~Ads() override { WallClock::pin(std::nullopt); }

    /// Replaces sequence 0 with `rotation`, `failOver` and `skipFirst`.
    void useSequence(std::vector<AdNetwork> rotation, AdNetwork failOver, bool skipFirst = false) {
        // A new AdSequence also starts a new count, so earlier requests don't shift which entry
        // comes first.
        ads->adSequences[0] = AdSequence(std::move(rotation), failOver, skipFirst);
    }
    /// The networks the manager's requests named since the log was cleared, in order.
    static std::vector<std::string> served() {
        std::vector<std::string> out;
        // A line counts only if its whole text equals a network's name, so longer messages that
        // mention a network are left out.
        for (const Log::Line& line : Log::captured())
            for (N n : {N::EMPTY, N::ADMOBINTERSTITIAL, N::VIDEOADS, N::ADMOBREWARDEDVIDEO,
                        N::VIDEOADSREWARDEDVIDEO})
                if (line.text == AdNetworkName(n))
                    out.push_back(line.text);
        return out;
    }
    // Counts whole-line matches, so a test can tell one attempt from two.
    static int linesSaying(const std::string& text) {
        int n = 0;
        for (const Log::Line& line : Log::captured())
            n += line.text == text;
        return n;
    }
    // Steps 0.55 s with the quick settings: the 0.5 s load and a small margin, so a load started
    // just before has finished.
    void loadEverything() { world.stepSeconds(sandbox.settings().loadSeconds + 0.05); }
    VideoAdNetwork& video() { return *world.engine().services().find<VideoAdNetwork>(); }

    AdSandbox& sandbox;
    RewardManager* rewards;
    AdManager* ads;
};

// The index used is one past the last sequence. Sequence 1 is requested first to give
// currentSeqNum a known value, and the log is cleared afterwards so that only the refused request
// could add a name.
TEST_F(Ads, ASequenceBeyondTheConfiguredOnesDoesNothing) {
    ads->ShowSequence(1);
    Log::clearCaptured();
    ads->ShowSequence(int(ads->adSequences.size()));
    EXPECT_EQ(ads->currentSeqNum, 1);
    EXPECT_TRUE(served().empty());
}

// The names expected in the log after two requests, with and without the skipped first one.
struct SkipCase {
    bool skipFirst;
    std::vector<std::string> served;  // by two requests
};
class SkipFirst : public Ads, public ::testing::WithParamInterface<SkipCase> {};

// With skipFirst the first request leaves Count at 0 and logs no network, so the second logs EMPTY
// from entry 0. Without it the first request logs EMPTY and moves Count to 1, and the second logs
// VIDEOADS.
TEST_P(SkipFirst, TheFirstRequestOfARunShowsNothingAndTheSecondTakesEntryZero) {
    useSequence({N::EMPTY, N::VIDEOADS}, N::EMPTY, GetParam().skipFirst);
    Log::clearCaptured();
    ads->ShowSequence(0);
    EXPECT_EQ(ads->adSequences[0].Count(), GetParam().skipFirst ? 0 : 1);
    ads->ShowSequence(0);
    EXPECT_EQ(served(), GetParam().served);
}

INSTANTIATE_TEST_SUITE_P(Sequences, SkipFirst,
                         ::testing::Values(SkipCase{true, {"EMPTY"}},
                                           SkipCase{false, {"EMPTY", "VIDEOADS"}}));

class Rotation : public Ads, public ::testing::WithParamInterface<bool> {};

// Four requests over three entries show the wrap: the fourth is ADMOBINTERSTITIAL again. The same
// list is expected with and without fill, so a failed show must still use up its turn, and trying
// the fall-back EMPTY must not add a name.
TEST_P(Rotation, ThreeNetworksServeInTurnWhetherOrNotEachCouldShow) {
    sandbox.forceFill(SandboxNetwork::Primary, GetParam());
    sandbox.forceFill(SandboxNetwork::Video, GetParam());
    useSequence({N::ADMOBINTERSTITIAL, N::VIDEOADS, N::EMPTY}, N::EMPTY);
    Log::clearCaptured();
    for (int i = 0; i < 4; ++i) {
        ads->ShowSequence(0);
        loadEverything();
        // An ad may or may not have come up, depending on fill and on what had loaded. One that
        // did is closed before the next request.
        if (sandbox.fullScreenShown() != SandboxFullScreen::None)
            test::watchToTheEnd(world);
    }
    EXPECT_EQ(served(),
              (std::vector<std::string>{"ADMOBINTERSTITIAL", "VIDEOADS", "EMPTY", "ADMOBINTERSTITIAL"}));
}

// GoogleTest needs these names to be unique and free of spaces and punctuation, so the bool is
// spelled out.
INSTANTIATE_TEST_SUITE_P(Fill, Rotation, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "AdsFill" : "NothingFills"; });

// What one request leaves behind: the number of "not ready" lines counts interstitial attempts,
// and an initialised video network shows that a video was attempted.
struct FallBackCase {
    const char* name;
    AdNetwork chosen;
    AdNetwork failOver;
    int interstitialTries;  // "Interstitial is not ready yet." lines
    bool videoStarted;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes, so it has to stay in the same namespace as the type.
void PrintTo(const FallBackCase& c, std::ostream* os) {
    *os << c.name;
}
class FallBack : public Ads, public ::testing::WithParamInterface<FallBackCase> {};

// An interstitial that falls back to VIDEOADS logs one "not ready" line and then initialises the
// video network. With the interstitial as its own fall-back there is still one line, not two.
// EMPTY succeeds by showing nothing, so its interstitial fall-back leaves no line.
TEST_P(FallBack, IsTriedOnceOnlyWhenTheChoiceFailedAndDiffersFromIt) {
    const FallBackCase& c = GetParam();
    useSequence({c.chosen}, c.failOver);
    Log::clearCaptured();
    ads->ShowSequence(0);  // nothing has loaded: the interstitial is requested only now
    EXPECT_EQ(linesSaying("Interstitial is not ready yet."), c.interstitialTries);
    EXPECT_EQ(video().isInitialized(), c.videoStarted);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, FallBack,
    ::testing::Values(
        FallBackCase{"EmptyCountsAsServed", N::EMPTY, N::ADMOBINTERSTITIAL, 0, false},
        FallBackCase{"SameNetworkNotTriedAgain", N::ADMOBINTERSTITIAL, N::ADMOBINTERSTITIAL, 1, false},
        FallBackCase{"OtherNetworkTried", N::ADMOBINTERSTITIAL, N::VIDEOADS, 1, true},
        FallBackCase{"VideoFallsBackToInterstitial", N::VIDEOADS, N::ADMOBINTERSTITIAL, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The failed first request also starts the interstitial's load. After 0.55 s that load is done,
// and the second request, which wraps to the same single entry, can show it.
TEST_F(Ads, TheFirstInterstitialRequestFallsBackAndALaterOneShows) {
    useSequence({N::ADMOBINTERSTITIAL}, N::VIDEOADS);
    ads->ShowSequence(0);
    world.step();
    EXPECT_EQ(sandbox.fullScreenShown(), SandboxFullScreen::None);
    EXPECT_TRUE(video().isInitialized());  // the fall-back was tried
    loadEverything();
    ads->ShowSequence(0);
    EXPECT_EQ(sandbox.fullScreenShown(), SandboxFullScreen::Interstitial);
}

TEST_F(Ads, BeforeTheReleaseDateBannersWaitButInterstitialsAndRewardedAdsShow) {
    useSequence({N::ADMOBINTERSTITIAL}, N::EMPTY);
    // Moves the clock to the day before the fixture's release date of 1 January 2025. The manager
    // is already enabled by then, so the check has to compare against the time at the call.
    WallClock::pin(WallClock::daysFromCivil(2024, 12, 31) * 86400 + 12 * 3600);
    EXPECT_FALSE(ads->ShowAdsForTimeCheck());
    AdManager::ScreenShown(AdScreen::Loading);
    AdManager::ScreenShown(AdScreen::Level);
    AdManager::ScreenShown(AdScreen::Menu);
    loadEverything();
    EXPECT_FALSE(ads->bannerShown());
    EXPECT_FALSE(ads->banner02Shown());
    ads->ShowSequence(AdManager::kRewardedVideo2);
    EXPECT_EQ(sandbox.fullScreenShown(), SandboxFullScreen::Rewarded);
    // The rewarded ad has to be off the screen before an interstitial can be expected there.
    test::watchToTheEnd(world);
    loadEverything();
    ads->ShowSequence(0);  // the interstitial loads on its first request
    loadEverything();
    ads->ShowSequence(0);
    EXPECT_EQ(sandbox.fullScreenShown(), SandboxFullScreen::Interstitial);
}

// Pairs a video's outcome with the log line it must leave and the resulting AdsIncrement2000.
struct VideoCase {
    SandboxVideoOutcome outcome;
    const char* line;
    int paid;
};
void PrintTo(const VideoCase& c, std::ostream* os) {
    *os << c.line;
}
class RewardedVideo : public Ads, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(RewardedVideo, PaysOnlyWhenWatchedThrough) {
    useSequence({N::VIDEOADSREWARDEDVIDEO}, N::EMPTY);
    // Initialising early and waiting out the load means that the single request below finds a
    // video ready instead of failing and using up its turn.
    video().initialize("test", true);
    loadEverything();
    sandbox.setNextVideoOutcome(GetParam().outcome);
    Log::clearCaptured();
    ads->ShowSequence(0);
    test::watchToTheEnd(world);
    world.step();
    EXPECT_EQ(linesSaying(GetParam().line), 1);
    EXPECT_EQ(DataCentre::AdsIncrement2000, GetParam().paid);
}

INSTANTIATE_TEST_SUITE_P(
    Results, RewardedVideo,
    ::testing::Values(VideoCase{SandboxVideoOutcome::Failed, "I swear this has never happened to me before",
                                0},
                      VideoCase{SandboxVideoOutcome::Skipped, "Ad skipped. Son, I am dissapointed in you", 0},
                      VideoCase{SandboxVideoOutcome::Earned, "Ad Finished. Rewarding player...", 1}));

TEST_F(Ads, TheSecondBannerIsRequestedOnceUntilHidden) {
    ads->ShowBanner02();
    // If the pointer is unchanged after the second call, ShowBanner02 kept the banner it already
    // had.
    const BannerAd* first = ads->adMob.bannerView02.get();
    ads->ShowBanner02();
    EXPECT_EQ(ads->adMob.bannerView02.get(), first);
    ads->HideBanner02();
    EXPECT_FALSE(ads->banner02Shown());
    ads->ShowBanner02();
    EXPECT_NE(ads->adMob.bannerView02.get(), first);
    EXPECT_TRUE(ads->banner02Shown());
}

struct RetryCase {
    const char* name;
    bool interstitial;
    int failures;  // loads that fail in a row before loads fill again
    bool stopped;
};
void PrintTo(const RetryCase& c, std::ostream* os) {
    *os << c.name;
}
// Built on ProfileFixture and not on Ads, because fill must be turned off before the manager
// exists and starts loading its rewarded ad.
class Retries : public ::testing::WithParamInterface<RetryCase>, public test::ProfileFixture {};

// Each pass of the loop lets one load fail. After two failures the next load fills, the ad shows
// and its opening sets the counter back to 0. After three the format is stopped, so restored fill
// doesn't help: the show returns false and the counter stays at 3.
TEST_P(Retries, StopAFormatAfterTheThirdFailureInARowAndAnOpenedAdResetsThem) {
    const RetryCase& c = GetParam();
    AdSandbox& sandbox = test::installQuickAds(world);
    sandbox.forceFill(SandboxNetwork::Primary, false);
    AdManager& ads = world.make("Ads").addComponent<AdManager>();  // the rewarded ad loads from now
    // An interstitial loads only on request, so this call starts the first failing load.
    if (c.interstitial)
        ads.ShowAdmobInterstitial();
    for (int i = 0; i < c.failures; ++i) {
        if (i == c.failures - 1)
            sandbox.forceFill(SandboxNetwork::Primary, true);  // the load after this failure fills
        world.stepSeconds(sandbox.settings().loadSeconds + 0.05);
    }
    // Time for the load that follows the last failure, if the format still makes one.
    world.stepSeconds(sandbox.settings().loadSeconds + 0.05);
    const bool stopped = c.interstitial ? ads.adMob.interstitialStopped : ads.rewardedStopped;
    EXPECT_EQ(stopped, c.stopped);
    const bool shown = c.interstitial ? ads.ShowAdmobInterstitial() : ads.ShowAdmobRewardedVideo();
    EXPECT_EQ(shown, !c.stopped);
    world.step();
    const int counter = c.interstitial ? ads.adMob.interstitialFailedCounter : ads.rewardedFailedCounter;
    EXPECT_EQ(counter, c.stopped ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, Retries,
                         ::testing::Values(RetryCase{"InterstitialAfterTwo", true, 2, false},
                                           RetryCase{"InterstitialAfterThree", true, 3, true},
                                           RetryCase{"RewardedAfterTwo", false, 2, false},
                                           RetryCase{"RewardedAfterThree", false, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stored choice and the "npa" extra it must lead to; nullopt means that the extra is absent,
// not empty.
struct ConsentCase {
    const char* name;
    int choiceMade;
    int accepted;
    std::optional<std::string> npa;
};
void PrintTo(const ConsentCase& c, std::ostream* os) {
    *os << c.name;
}
class Consent : public Ads, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(Consent, PrimaryRequestsAskForNonPersonalisedAdsUnlessThePlayerAccepted) {
    SettingsStore& settings = world.engine().settings();
    // With no choice made both keys stay unset, as on a first run, and the request must still
    // carry "npa" as "1".
    if (GetParam().choiceMade) {
        settings.setInt(GDPRScript::kChoiceMadeKey, 1);
        settings.setInt(GDPRScript::kAcceptedKey, GetParam().accepted);
    }
    ads->ShowBanner02();
    ASSERT_TRUE(sandbox.lastPrimaryRequest());
    EXPECT_EQ(sandbox.lastPrimaryRequest()->extra("npa"), GetParam().npa);
    EXPECT_EQ(sandbox.lastPrimaryRequest()->extra("color_bg"), std::optional<std::string>("9B30FF"));
    // Makes a second primary request, this time for the rewarded ad. The missing "color_bg" below
    // proves that the sandbox's last request is this one and not the banner's.
    ads->ReinitializeRewarded();
    EXPECT_EQ(sandbox.lastPrimaryRequest()->extra("npa"), GetParam().npa);
    EXPECT_FALSE(sandbox.lastPrimaryRequest()->extra("color_bg"));
}

INSTANTIATE_TEST_SUITE_P(Choices, Consent,
                         ::testing::Values(ConsentCase{"NotYetChosen", 0, 0, "1"},
                                           ConsentCase{"Refused", 1, 0, "1"},
                                           ConsentCase{"Accepted", 1, 1, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
