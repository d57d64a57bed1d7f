/*
 * Tests the game's sign-in, score, achievement and installed-app calls against a fake platform
 * that records requests and answers only when told to. Most tests build Services, which installs
 * the fake before creating a GPGManager, since the manager signs in as it starts. They then make a
 * call, give the answer where one is needed, and look at the recorded requests, the stored sign-in
 * key or the captured log.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/sdk/AndroidBridge.h"
#include "engine/sdk/DesktopAndroidBridge.h"
#include "game/services/GPGEnabler.h"
#include "game/services/GPGManager.h"
#include "game/services/gpgcopyfiles.h"
#include "tests/support/FakeGameServices.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// A manager over a fake platform, signed in or not.
struct Services {
    test::TestEngine world;
    // Members are initialised in declaration order, so world has to stay above platform, whose
    // initialiser uses the engine.
    test::FakeGameServices& platform = test::FakeGameServices::install(world.engine());
    GPGManager* manager = nullptr;

    explicit Services(bool signedIn = true) {
        // This is set before the manager exists, so its start already sees the intended state.
        platform.signedIn = signedIn;
        manager = &world.make("GPGManager").addComponent<GPGManager>();
    }
};

// The sign-in key is created as 0 when absent, and a value already stored is kept; every start signs in
// once, and a sign-in that works is remembered.
class GPGManagerKey : public ::testing::TestWithParam<int> {};

TEST_P(GPGManagerKey, IsCreatedOnlyWhenAbsentAndSignInIsTriedOnce) {
    test::TestEngine world;
    test::FakeGameServices& platform = test::FakeGameServices::install(world.engine());
    SettingsStore& settings = world.engine().settings();
    // A parameter of -1 means that no key is stored beforehand; 0 and 1 are stored as they are.
    if (GetParam() >= 0)
        settings.setInt(GPGManager::kLoggedInKey, GetParam());
    GPGManager& manager = world.make("GPGManager").addComponent<GPGManager>();
    EXPECT_EQ(GPGManager::Instance(), &manager);
    // Reading with a default of -1 shows whether the key was really created: -1 would come back if
    // it were still absent, where 0 is expected.
    EXPECT_EQ(settings.getInt(GPGManager::kLoggedInKey, -1), GetParam() >= 0 ? GetParam() : 0);
    // Switching the object off and on enables the manager a second time, and both counts below
    // must still be 1.
    manager.sceneObject().setActive(false);
    manager.sceneObject().setActive(true);
    EXPECT_EQ(platform.activations, 1);
    EXPECT_EQ(platform.authentications, 1);
    // A successful answer stores 1 whatever was there before, including the 0 just created.
    platform.answer(true);
    EXPECT_EQ(settings.getInt(GPGManager::kLoggedInKey), 1);
}

INSTANTIATE_TEST_SUITE_P(Stored, GPGManagerKey, ::testing::Values(-1, 0, 1));

TEST(GPGManager, ATurnedDownSignInLeavesTheKeyAlone) {
    Services s(false);
    s.platform.answer(false);
    EXPECT_EQ(s.world.engine().settings().getInt(GPGManager::kLoggedInKey), 0);
}

// Signed out, no call reaches the platform and nothing is kept for later.
TEST(GPGManager, WhileSignedOutNothingIsPostedOrShown) {
    Services s(false);
    s.manager->postScore(12);
    s.manager->UnlockAchievment(1);
    s.manager->UnlockAchievment(9);
    s.manager->ShowLeaderboard();
    s.manager->ShowAchievement();
    // Signing in afterwards would let through anything queued by the calls above, so the empty
    // lists show that those calls were dropped and not postponed.
    s.platform.signedIn = true;
    s.platform.answer(true);
    EXPECT_TRUE(s.platform.scores.empty());
    EXPECT_TRUE(s.platform.progress.empty());
    EXPECT_TRUE(s.platform.viewsShown.empty());
}

// One unlock: the achievement's number, the platform's answer, and the log line expected for that
// answer.
struct UnlockCase {
    int number;
    bool success;
    const char* line;
};
void PrintTo(const UnlockCase& c, std::ostream* os) {
    *os << "UnlockAchievment" << c.number << (c.success ? " taken" : " refused");
}
class GPGManagerUnlock : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(GPGManagerUnlock, ReportsTheEntryBeforeItsNumberCompleteAndLogsTheAnswer) {
    Services s;
    s.manager->UnlockAchievment(GetParam().number);
    ASSERT_EQ(s.platform.progress.size(), 1u);
    // Achievement numbers start at 1 and the id list at 0, so UnlockAchievment(9) has to report
    // the id at index 8.
    EXPECT_EQ(s.platform.progress[0].first, s.manager->AchievementIDs[size_t(GetParam().number - 1)]);
    EXPECT_DOUBLE_EQ(s.platform.progress[0].second, 100.0);
    // The captured log is emptied just before the answer, so the line found must come from the
    // answer and not from the call.
    Log::clearCaptured();
    s.platform.answer(GetParam().success);
    EXPECT_TRUE(Log::contains(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(Answers, GPGManagerUnlock,
                         ::testing::Values(UnlockCase{1, true, "1st achievement Success"},
                                           UnlockCase{2, false, "2nd achievement Failed"},
                                           UnlockCase{3, true, "3rd achievement Success"},
                                           UnlockCase{5, false, "5th achievement Failed"},
                                           UnlockCase{9, true, "9th achievement Success"}));

TEST(GPGManager, AnOperationPastTheIdsReportsNothing) {
    Services s;
    Log::clearCaptured();
    // A number without an id must leave a log line and send no progress to the platform.
    s.manager->UnlockAchievment(11);
    EXPECT_TRUE(s.platform.progress.empty());
    EXPECT_TRUE(Log::contains("UnlockAchievment11 has no achievement id"));
}

TEST(GPGManager, SignedInTheScoreGoesToTheLeaderboardAndTheViewsOpen) {
    Services s;
    s.manager->postScore(42);
    ASSERT_EQ(s.platform.scores.size(), 1u);
    EXPECT_EQ(s.platform.scores[0],
              (std::pair<std::string, int64_t>(GPGSIds::leaderboard_best_deer_hunting_score, 42)));
    Log::clearCaptured();
    // A refused score is only logged; the request itself was already recorded before the answer.
    s.platform.answer(false);
    EXPECT_TRUE(Log::contains("Score post Failed"));
    s.manager->ShowLeaderboard();
    s.manager->ShowAchievement();
    EXPECT_TRUE(Log::contains("learderboard"));
    EXPECT_TRUE(Log::contains("Achievements"));
    EXPECT_EQ(s.platform.viewsShown,
              (std::vector<std::string>{GPGSIds::leaderboard_best_deer_hunting_score, "achievements"}));
}

/// An Android bridge that answers as it is told.
struct ToldBridge : AndroidBridge {
    AndroidAnswer told;
    AndroidAnswer hasLaunchIntent(const std::string&) override { return told; }
};

// One bridge answer and the result expected for it. A null line means that no extra log text is
// checked.
struct InstalledCase {
    const char* name;
    AndroidAnswer answer;
    bool installed;
    const char* line;
};
void PrintTo(const InstalledCase& c, std::ostream* os) {
    *os << c.name;
}
class GPGManagerIsAppInstalled : public ::testing::TestWithParam<InstalledCase> {};

// In the BridgeError case the bridge says true but also carries an error text, and the error wins:
// the result is false and the text is logged after the word exception.
TEST_P(GPGManagerIsAppInstalled, AnswersWhatTheBridgeSaysAndAnErrorAsNo) {
    Services s;
    auto bridge = std::make_unique<ToldBridge>();
    bridge->told = GetParam().answer;
    s.world.engine().services().provide<AndroidBridge>(std::move(bridge));
    Log::clearCaptured();
    EXPECT_EQ(s.manager->IsAppInstalled("com.example.other"), GetParam().installed);
    EXPECT_TRUE(Log::contains(" ********LaunchOtherApp "));
    if (GetParam().line)
        EXPECT_TRUE(Log::contains(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(Answers, GPGManagerIsAppInstalled,
                         ::testing::Values(InstalledCase{"Installed", {true, ""}, true, nullptr},
                                           InstalledCase{"NotInstalled", {false, ""}, false, nullptr},
                                           InstalledCase{"BridgeError",
                                                         {true, "java.lang.SecurityException"},
                                                         false,
                                                         "exceptionjava.lang.SecurityException"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GPGManager, OnDesktopNoOtherApplicationIsInstalled) {
    Services s;
    // Uses the real desktop bridge in place of a scripted one, so its own answer is under test.
    s.world.engine().services().provide<AndroidBridge>(std::make_unique<DesktopAndroidBridge>());
    EXPECT_FALSE(s.manager->IsAppInstalled("com.example.other"));
}

// A player who signed in before is signed in again and never sees the button; anyone else sees it until
// the platform says they are signed in.
class GPGEnablerStart : public ::testing::TestWithParam<int> {};

TEST_P(GPGEnablerStart, SignsInAgainAndHidesTheButtonOnlyAfterAnEarlierSignIn) {
    Services s(false);
    // The manager created the key as 0 when Services was built, so the earlier sign-in is written
    // afterwards, before the enabler starts.
    s.world.engine().settings().setInt(GPGManager::kLoggedInKey, GetParam());
    SceneObject& button = s.world.make("SignIn");
    {
        Engine::BuildBatch batch(s.world.engine());  // the button is wired before the enabler starts
        s.world.make("Enabler").addComponent<GPGEnabler>().signin_btn = &button;
    }
    EXPECT_EQ(button.activeSelf(), GetParam() == 0);
    // With a stored 1 the enabler adds its own sign-in to the manager's, making 2; with 0 only the
    // manager's is counted.
    EXPECT_EQ(s.platform.authentications, GetParam() == 1 ? 2 : 1);  // the manager's own start sign-in too

    s.platform.signedIn = true;
    // The platform's state changes without any callback, so a frame is stepped for the enabler to
    // notice it and hide the button.
    s.world.step();
    EXPECT_FALSE(button.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(LoggedIn, GPGEnablerStart, ::testing::Values(0, 1));

TEST(GPGEnabler, TheButtonSignsIn) {
    Services s(false);
    auto& enabler = s.world.make("Enabler").addComponent<GPGEnabler>();
    // The manager has already signed in once at its start, so the click is measured as a
    // difference and not as a total.
    const int before = s.platform.authentications;
    enabler.signinbtn_click();
    EXPECT_EQ(s.platform.authentications, before + 1);
}

TEST(gpgcopyfiles, SignsInOnItsFirstEnableWithoutTheManager) {
    test::TestEngine world;
    test::FakeGameServices& platform = test::FakeGameServices::install(world.engine());
    auto& copy = world.make("Copy").addComponent<gpgcopyfiles>();
    copy.sceneObject().setActive(false);
    // The second enable must not sign in again: both counts stay at 1, with no manager present to
    // have made the calls.
    copy.sceneObject().setActive(true);
    EXPECT_EQ(platform.activations, 1);
    EXPECT_EQ(platform.authentications, 1);
}

}  // namespace
