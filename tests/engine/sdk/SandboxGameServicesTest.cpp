/*
 * Drives the sandbox game services through sign-in, reports, restarts and their overlay views,
 * using a real record file in the test's data directory. Requests go in through the services
 * object, answers come back through callbacks that the fixture collects, and the engine has to be
 * stepped before they arrive. Building a second services object on the same path stands for a
 * restart of the game. The record's own rules are also tested directly, without an engine, and the
 * desktop Android bridge is checked at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/sdk/DesktopAndroidBridge.h"
#include "engine/sdk/GameServicesOverlay.h"
#include "engine/sdk/SandboxGameServices.h"
#include "engine/ui/Button.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

// One leaderboard and two achievements: "board", "five" and "ten" are the ids the platform knows,
// so an id such as "other" has to be refused.
GameServicesCatalogue catalogue() {
    GameServicesCatalogue c;
    c.player = "Tester";
    c.leaderboards = {{"board", "Best Score", ""}};
    c.achievements = {{"five", "Five", "Hunt 5"}, {"ten", "Ten", "Hunt 10"}};
    return c;
}

/// A sandbox platform on a test engine, its record in the test's data directory, and the answers its
/// callbacks gave.
struct Platform {
    test::TestEngine world;
    // Declaration order matters here: the path is taken from the world, and make() uses both the
    // world and the path, so these members must be initialised in this order.
    std::string path = world.dataDir().file(SandboxGameServices::kFileName);
    std::unique_ptr<SandboxGameServices> services = make();
    std::vector<bool> answers;

    // Builds a fresh services object over the same engine and file. Tests call it again to replace
    // the running one, which then starts from whatever the file holds.
    std::unique_ptr<SandboxGameServices> make() {
        return std::make_unique<SandboxGameServices>(world.engine(), catalogue(), path);
    }
    // The callback captures this fixture by pointer, so a Platform must stay where it is and
    // outlive every answer still pending.
    GameServices::ResultCallback record() {
        return [this](bool ok) { answers.push_back(ok); };
    }
    // Steps just past the sign-in delay, then drops the sign-in answer so that a test sees only
    // the answers to its own reports.
    void signIn() {
        services->authenticate(record());
        world.stepSeconds(SandboxGameServices::kSignInSeconds + 0.1);
        answers.clear();
    }
};

// Signed out or to an id the platform does not know, a report is answered false and nothing is kept.
struct RefusedCase {
    const char* name;
    bool signedIn;
    const char* id;
    bool score;  // a score, else achievement progress
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}
class SandboxRefuses : public ::testing::TestWithParam<RefusedCase> {};

// A refused report must still be answered exactly once, with false, and must leave both maps empty
// and the notice as it was. For a signed-in player that notice is still the \"Tester\" shown by
// signing in; for a signed-out one there is none.
TEST_P(SandboxRefuses, AnswersFalseAndKeepsNothing) {
    Platform p;
    if (GetParam().signedIn)
        p.signIn();
    if (GetParam().score)
        p.services->reportScore(12, GetParam().id, p.record());
    else
        p.services->reportProgress(GetParam().id, 100.0, p.record());
    p.world.step(2);
    EXPECT_EQ(p.answers, std::vector<bool>{false});
    EXPECT_TRUE(p.services->record().boards.empty());
    EXPECT_TRUE(p.services->record().achievements.empty());
    EXPECT_EQ(p.services->overlay().noticeText(), GetParam().signedIn ? "Tester" : "");
}

INSTANTIATE_TEST_SUITE_P(Reports, SandboxRefuses,
                         ::testing::Values(RefusedCase{"ScoreSignedOut", false, "board", true},
                                           RefusedCase{"ProgressSignedOut", false, "five", false},
                                           RefusedCase{"ScoreUnknownBoard", true, "other", true},
                                           RefusedCase{"ProgressUnknownAchievement", true, "other", false}));

// Sign-in is never answered inside the call, and its outcome goes to both the callback and
// isAuthenticated(). The second platform is a separate one, so the accepted sign-in of the first
// cannot affect it.
TEST(SandboxGameServices, SignInAnswersOnALaterFrameAndATurnedDownOneStaysSignedOut) {
    Platform p;
    p.services->authenticate(p.record());
    EXPECT_TRUE(p.answers.empty());
    p.world.stepSeconds(SandboxGameServices::kSignInSeconds + 0.1);
    EXPECT_EQ(p.answers, std::vector<bool>{true});
    EXPECT_TRUE(p.services->isAuthenticated());

    Platform declined;
    declined.services->setSignInAccepted(false);
    declined.services->authenticate(declined.record());
    declined.world.stepSeconds(SandboxGameServices::kSignInSeconds + 0.1);
    EXPECT_EQ(declined.answers, std::vector<bool>{false});
    EXPECT_FALSE(declined.services->isAuthenticated());
}

TEST(SandboxGameServices, ReportsAnswerLaterAndUnlockingShowsANotice) {
    Platform p;
    p.signIn();
    p.services->reportScore(7, "board", p.record());
    p.services->reportProgress("five", 100.0, p.record());
    EXPECT_TRUE(p.answers.empty()) << "callbacks never run inside the call";
    p.world.step();
    // Both reports are answered by the next step, one answer for each call.
    EXPECT_EQ(p.answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(p.services->record().boards.at("board").best, 7);
    EXPECT_TRUE(p.services->record().achievements.at("five").unlocked());
    EXPECT_EQ(p.services->overlay().noticeText(), "Five");
    // The notice is timed: once kNoticeSeconds have passed its text is empty again.
    p.world.stepSeconds(GameServicesOverlay::kNoticeSeconds + 0.1);
    EXPECT_EQ(p.services->overlay().noticeText(), "");
}

TEST(SandboxGameServices, TheRecordSurvivesARestart) {
    Platform p;
    p.signIn();
    // An empty callback is accepted: these reports take effect without anyone waiting for the
    // answer. The order is deliberate, with the lower score second, so the best score and the
    // newest post differ.
    p.services->reportScore(30, "board", {});
    p.services->reportScore(12, "board", {});
    p.services->reportProgress("five", 100.0, {});
    p.services->reportProgress("ten", 40.0, {});
    // Copied by value, because replacing the services below destroys the record it is read from.
    const int64_t unlockedAt = p.services->record().achievements.at("five").unlockedAt;

    p.services = p.make();
    // This reference points into the new services object, so it must be taken after the
    // replacement. What it shows was read back from the file.
    const GameServicesRecord& r = p.services->record();
    EXPECT_TRUE(r.signedIn);
    EXPECT_FALSE(p.services->isAuthenticated()) << "each run signs in again";
    // Scores 30 and then 12 leave 30 as the best and both posts kept, with the newest, 12, at the
    // back.
    EXPECT_EQ(r.boards.at("board").best, 30);
    ASSERT_EQ(r.boards.at("board").posts.size(), 2u);
    EXPECT_EQ(r.boards.at("board").posts.back().score, 12);
    EXPECT_EQ(r.achievements.at("five").unlockedAt, unlockedAt);
    EXPECT_DOUBLE_EQ(r.achievements.at("ten").percent, 40.0);
    EXPECT_FALSE(r.achievements.at("ten").unlocked());
}

TEST(SandboxGameServices, ADamagedRecordGivesWayToANewOne) {
    Platform p;
    // The text is valid JSON with the expected version, but the board's entry is a number instead
    // of an object, so it is the shape of the data that is refused, not its syntax.
    ASSERT_TRUE(FileSystem::writeTextAtomic(p.path, "{\"version\": 1, \"leaderboards\": {\"board\": 3}}"));
    // Cleared just before the rebuild, so that the message found below must come from reading the
    // damaged file.
    Log::clearCaptured();
    p.services = p.make();
    EXPECT_TRUE(Log::contains("cannot be read as a version-1 record; starting a new one"));
    EXPECT_TRUE(p.services->record().boards.empty());
}

// progress() returns true only on the call that unlocks. Here 60 and then 20 leave 60, 100 at time
// 7 unlocks, and 100 again at time 8 returns false and leaves the unlock time at 7.
TEST(GameServicesRecord, ProgressNeverGoesBackAndUnlocksOnce) {
    GameServicesRecord r;
    EXPECT_FALSE(r.progress("a", 60.0, 5));
    EXPECT_FALSE(r.progress("a", 20.0, 6));
    EXPECT_DOUBLE_EQ(r.achievements["a"].percent, 60.0);
    EXPECT_TRUE(r.progress("a", 100.0, 7));
    EXPECT_FALSE(r.progress("a", 100.0, 8));
    EXPECT_EQ(r.achievements["a"].unlockedAt, 7);
}

TEST(GameServicesRecord, KeepsTheNewestPostsAndTheBestEver) {
    GameServicesRecord r;
    // The best score goes in first, followed by kKeptPosts more posts, one above the limit in
    // total. The 1000 therefore drops out of the kept posts, leaving score 0 at the front, while
    // the best score stays 1000.
    r.post("b", 1000, 1);
    for (int i = 0; i < int(GameServicesRecord::kKeptPosts); ++i)
        r.post("b", i, 2 + i);
    EXPECT_EQ(r.boards["b"].best, 1000);
    EXPECT_EQ(r.boards["b"].posts.size(), GameServicesRecord::kKeptPosts);
    EXPECT_EQ(r.boards["b"].posts.front().score, 0);
}

// The views open only for a signed-in player, list the catalogue, and close with their X.
TEST(SandboxGameServices, ViewsOpenWhenSignedInAndCloseWithTheirButton) {
    Platform p;
    p.services->showAchievements();
    p.services->showLeaderboard("board");
    // Signed out, neither call opens a view.
    EXPECT_EQ(p.services->overlay().view(), nullptr);

    p.signIn();
    p.services->reportProgress("ten", 100.0, {});
    p.services->showAchievements();
    SceneObject* view = p.services->overlay().view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name(), "Achievements");
    // The grid's entries are numbered from 0, so two catalogue achievements give Achievement0 and
    // Achievement1 and no Achievement2.
    EXPECT_NE(view->findChild("Panel/Grid/Achievement1"), nullptr);
    EXPECT_EQ(view->findChild("Panel/Grid/Achievement2"), nullptr);

    p.services->showLeaderboard("board");
    p.world.step();
    // Fetched again because the leaderboard has taken the place of the achievements view, and the
    // old pointer must not be used any more.
    view = p.services->overlay().view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name(), "Leaderboard");
    view->findChild("Panel/CloseButton")->getComponent<Button>()->click();
    // Closing takes effect at once: the overlay reports no view straight after the click, with no
    // step between.
    EXPECT_EQ(p.services->overlay().view(), nullptr);
}

TEST(DesktopAndroidBridge, NoOtherApplicationIsInstalled) {
    DesktopAndroidBridge bridge;
    Log::clearCaptured();
    const AndroidAnswer answer = bridge.hasLaunchIntent("com.example.other");
    EXPECT_FALSE(answer.value);
    // An application that isn't installed is an ordinary false answer, not an error; only the log
    // mentions it.
    EXPECT_TRUE(answer.error.empty());
    EXPECT_TRUE(Log::contains("\"com.example.other\" is not installed"));
}

}  // namespace
