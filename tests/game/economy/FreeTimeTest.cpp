/*
 * Follows the offer of extra time that comes up when a level runs out of time: a watched video
 * gives time and leads back to the HUD, while a skip or an expired countdown leads to the failed
 * screen. Screen changes take about three seconds, so tests step 3.05 s before checking which
 * screen is up.
 */
#include "game/ads/AdManager.h"
#include "tests/game/ads/AdSandboxFixture.h"
#include "tests/game/menus/LevelScreensFixture.h"

using namespace ww;

namespace {

/// A level out of time with an animal left: the HUD has switched to the extra-time offer, which is up.
class ExtraTime : public test::LevelScreensTest {
protected:
    ExtraTime() {
        test::installQuickAds(world);
        world.make("Ads").addComponent<AdManager>();
        level = &master();
        // Lets the level run out almost at once; the steps below cover that and the change to the
        // offer.
        level->currentGameTime = 0.1f;
        world.step(2);
        world.stepSeconds(3.05);
    }
    float timeScale() const { return Engine::current().time().timeScale(); }

    GameMaster* level;
};

TEST_F(ExtraTime, TheOfferFreezesTheLevel) {
    ASSERT_TRUE(shown(offer));
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_EQ(level->watchVideoAb, 2);
}

TEST_F(ExtraTime, AWatchedVideoGivesTwentySecondsAndReturnsToTheHud) {
    offer->WatchVideo();
    EXPECT_LT(level->currentGameTime, 1.0f);  // nothing until the video has played
    test::watchToTheEnd(world);
    EXPECT_EQ(rewards->RewardType, RewardManager::kExtraTime);
    EXPECT_NEAR(level->currentGameTime, 20.0f, 0.1f);  // given at the video's end, a few frames ago
    EXPECT_EQ(level->watchVideoAb, 1);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(shown(offer));
    world.stepSeconds(3.05);
    EXPECT_TRUE(shown(hud));
    EXPECT_EQ(menus->TopStack.get(), hud);
}

TEST_F(ExtraTime, ASecondReportWithinThreeSecondsIsIgnored) {
    offer->WatchVideo();
    test::watchToTheEnd(world);
    world.stepSeconds(1.0);
    level->currentGameTime = 5.0f;
    rewards->ManageAllRewards();
    // One second after the credit the report is ignored. At 3.1 s the next one counts, and it sets
    // the clock to 20 rather than adding 20 to what is left.
    EXPECT_FLOAT_EQ(level->currentGameTime, 5.0f);
    world.stepSeconds(2.1);
    rewards->ManageAllRewards();
    EXPECT_FLOAT_EQ(level->currentGameTime, 20.0f);
}

TEST_F(ExtraTime, SkippingLeavesTheLevelFrozenWithNoTimeAndShowsLevelFailed) {
    offer->SkipButton();
    EXPECT_FALSE(shown(offer));
    EXPECT_FLOAT_EQ(level->currentGameTime, 0.0f);
    // The change of screen still runs while the time scale is zero.
    world.stepSeconds(3.05);
    EXPECT_TRUE(shown(failed));
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_EQ(menus->TopStack.get(), failed);
}

TEST_F(ExtraTime, TheCountdownRunningOutSkips) {
    // The offer's countdown also runs while the level is frozen: 0.1 s before its end the offer is
    // up, 0.1 s after it the offer is gone.
    world.stepSeconds(offer->countdownSeconds - 0.1);
    EXPECT_TRUE(shown(offer));
    world.stepSeconds(0.2);
    EXPECT_FALSE(shown(offer));
    world.stepSeconds(3.05);
    EXPECT_TRUE(shown(failed));
}

TEST_F(ExtraTime, WithoutALevelMasterTheRewardDoesNothing) {
    destroy(level->sceneObject());
    world.step(1);
    rewards->RewardType = RewardManager::kExtraTime;
    rewards->ManageAllRewards();
    // With no level to receive the time the report does not take the lock, and the offer stays up.
    EXPECT_EQ(rewards->abFreeTime, 0);
    EXPECT_TRUE(shown(offer));
}

}  // namespace
