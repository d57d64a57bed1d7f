/*
 * Plays the four offers that pay cash for watched videos. An offer's button marks it as pending in
 * RewardManager, an earned report raises its counter, and the offer pays and resets the counter in
 * a frame that finds the target reached. Two locks affect the order: reports right after a credit
 * are ignored for about a second, and an offer that has just paid waits before paying again.
 * Counters are saved with the profile, so tests can preset and reload them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/economy/FreeCash1.h"
#include "game/economy/FreeCash2.h"
#include "game/economy/FreeCash3.h"
#include "game/economy/FreeCash4.h"
#include "game/economy/RewardManager.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

/// The reward manager and the four offers, each with its counter text and the shared payout popup; no ad
/// network, so a video is earned only when a test reports it as the network would.
class FreeCashOffers : public test::ProfileFixture {
protected:
    FreeCashOffers() {
        rewards = &world.make("RewardManager").addComponent<RewardManager>();
        popup = &world.make("Popup");
        popup->setActive(false);
        paid = &world.make("Paid").addComponent<Text>();
        offers[0] = &world.make("Offer1").addComponent<FreeCash1>();
        offers[1] = &world.make("Offer2").addComponent<FreeCash2>();
        offers[2] = &world.make("Offer3").addComponent<FreeCash3>();
        offers[3] = &world.make("Offer4").addComponent<FreeCash4>();
        for (FreeCash* offer : offers) {
            offer->AdsText = &offer->sceneObject().addComponent<Text>();
            offer->FreeCashPopup = popup;
            offer->FreeCashText = paid;
        }
        // Runs one frame so that the components have started before a test presses a button.
        world.step();
    }

    // Offer types count from 1, the array from 0.
    FreeCash& offer(int type) { return *offers[size_t(type - 1)]; }
    // Gives a reference to the live counter, so a test can assign to it and the offer sees the new
    // value.
    static int& counter(int type) { return *RewardManager::freeCashOffer(type).counter; }
    /// The offer's button, as a player presses it.
    void watch(int type) {
        // Each offer class has a button method of its own. The casts hold because the constructor
        // put the matching class in each slot.
        switch (type) {
            case 1:
                static_cast<FreeCash1&>(offer(1)).WatchAdFor2000();
                break;
            case 2:
                static_cast<FreeCash2&>(offer(2)).WatchAdFor5000();
                break;
            case 3:
                static_cast<FreeCash3&>(offer(3)).WatchAdFor15000();
                break;
            default:
                static_cast<FreeCash4&>(offer(4)).WatchAdFor50000();
                break;
        }
    }
    /// A network's report that the video was watched to the end.
    void earned() { rewards->ManageAllRewards(); }
    /// One video for offer `type`, watched and reported, then the lock's second lets go.
    void watchedVideo(int type) {
        watch(type);
        earned();
        // The extra 0.05 s carries the clock past the lock; a report at its very edge could still
        // be dropped.
        world.stepSeconds(RewardManager::kFreeCashLockSeconds + 0.05);
    }

    RewardManager* rewards;
    SceneObject* popup;
    Text* paid;
    std::array<FreeCash*, 4> offers{};
};

struct OfferCase {
    int type;
    int videos;
    int cash;
};
void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << c.cash;
}
class EachOffer : public FreeCashOffers, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(EachOffer, PaysItsCashAtExactlyItsTargetAndStartsCountingAgain) {
    const OfferCase& c = GetParam();
    // Two short of the target, so the first video stops one short and the second reaches it: for a
    // target of 3 the counter goes 1, 2, 3 and then 0 after the payout.
    counter(c.type) = c.videos - 2;
    watchedVideo(c.type);
    EXPECT_EQ(counter(c.type), c.videos - 1);
    EXPECT_EQ(DataCentre::Coins, 1000) << "one video short of the target pays nothing";
    EXPECT_FALSE(popup->activeSelf());

    watch(c.type);
    EXPECT_EQ(rewards->RewardType, c.type);
    earned();
    // The report only raises the counter; the payout happens in the offer's own frame.
    world.step();
    EXPECT_EQ(DataCentre::Coins, 1000 + c.cash);
    EXPECT_EQ(counter(c.type), 0);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(paid->text(), std::to_string(c.cash));
    EXPECT_EQ(offer(c.type).AdsText->text(), "0");

    test::ProfileFixture::freshProcess();
    DataCentre::Load();
    EXPECT_EQ(DataCentre::Coins, 1000 + c.cash) << "the payout is saved";
    EXPECT_EQ(counter(c.type), 0);
}

INSTANTIATE_TEST_SUITE_P(Offers, EachOffer,
                         ::testing::Values(OfferCase{1, 3, 2000}, OfferCase{2, 5, 5000},
                                           OfferCase{3, 10, 15000}, OfferCase{4, 20, 50000}),
                         [](const auto& info) { return std::to_string(info.param.cash); });

TEST_F(FreeCashOffers, AVideoCountsOnlyForTheOfferThatAskedForIt) {
    watch(1);
    watch(3);  // the last offer asked names the reward
    earned();
    world.step();
    EXPECT_EQ(counter(1), 0);
    EXPECT_EQ(counter(3), 1);
    EXPECT_EQ(offer(3).AdsText->text(), "1");
}

TEST_F(FreeCashOffers, ARewardWhileTheOfferIsNotPendingChangesNothing) {
    // Names an offer without pressing its button. The type alone is not enough: the offer must
    // also be pending, or the report takes no lock and adds nothing.
    rewards->RewardType = 2;
    earned();
    EXPECT_EQ(counter(2), 0);
    EXPECT_EQ(rewards->abFreeCash2, 0);
}

TEST_F(FreeCashOffers, TwoReportsWithinASecondCountOnce) {
    watch(2);
    earned();
    world.stepSeconds(0.5);
    earned();  // the other network, or a repeated callback
    EXPECT_EQ(counter(2), 1);
    // Now 1.05 s after the credit, so the lock is over. The next report is refused because the
    // offer is no longer pending, and only a new press makes a report count again.
    world.stepSeconds(0.55);
    EXPECT_EQ(rewards->is5000, 0) << "credited, so no longer pending";
    earned();
    EXPECT_EQ(counter(2), 1);
    watch(2);
    earned();
    EXPECT_EQ(counter(2), 2);
}

TEST_F(FreeCashOffers, AVideoThatEarnedNothingLeavesTheOfferPendingForTheNextReport) {
    watch(4);  // skipped or failed: no report
    // A pending offer does not run out with time, so a report five seconds later is still
    // credited.
    world.stepSeconds(5.0);
    EXPECT_EQ(rewards->is50000, 1);
    earned();
    EXPECT_EQ(counter(4), 1);
}

TEST_F(FreeCashOffers, ACounterAtItsTargetDuringThePayoutLockWaitsForIt) {
    // Presets the target itself: 1000 + 2000 gives 3000 coins, and the payout starts the offer's
    // own lock.
    counter(1) = 3;
    world.step();
    ASSERT_EQ(DataCentre::Coins, 3000);
    for (int i = 0; i < 3; ++i)
        watchedVideo(1);  // three more videos inside the five seconds after the payout
    // Confirms that the three videos, about 3.15 s in all, ended inside the payout lock; otherwise
    // the checks below would prove nothing.
    ASSERT_LT(world.engine().time().time(), 1.0 + FreeCash::kPayoutLockSeconds);
    EXPECT_EQ(counter(1), 3);
    EXPECT_EQ(DataCentre::Coins, 3000);
    // The full counter is kept, not lost, and pays a second 2000 once the lock ends.
    world.stepSeconds(FreeCash::kPayoutLockSeconds);
    EXPECT_EQ(DataCentre::Coins, 5000);
    EXPECT_EQ(counter(1), 0);
}

TEST_F(FreeCashOffers, CountersSurviveARestart) {
    counter(3) = 8;
    watchedVideo(3);
    test::ProfileFixture::freshProcess();
    // Memory is empty until Load, so the 9 read afterwards comes from the saved profile.
    EXPECT_EQ(counter(3), 0);
    DataCentre::Load();
    EXPECT_EQ(counter(3), 9);
    world.step();
    EXPECT_EQ(DataCentre::Coins, 1000) << "one more video is needed";
    watch(3);
    earned();
    world.step();
    EXPECT_EQ(DataCentre::Coins, 16000);
}

}  // namespace
