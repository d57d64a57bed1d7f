/*
 * Checks the packed text form of a claim time and the daily reward screen that counts down from
 * it. The screen tests pin the wall clock, store a claim, restart the profile and open the screen
 * at a chosen distance from the claim, then read its parts after a frame. DataCentre::LastDateAd1
 * joins the two halves: a claim writes it and the reopened screen works out the time left from it.
 * The clock has to be pinned before either happens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Text.h"
#include "game/economy/DailyRewardScript.h"
#include "game/economy/PackedDate.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

constexpr int64_t kClaimUnix = 1'700'000'000;  // 2023-11-14 22:13:20 UTC
constexpr int64_t kHour = 3600;

// Turns Unix seconds into ticks of a ten-millionth of a second by scaling them and adding the tick
// count at 1970.
int64_t ticksOfUnix(int64_t unix) {
    return unix * PackedDate::kTicksPerSecond + PackedDate::kUnixEpochTicks;
}

TEST(PackedDate, StoresTheInstantInUtcWithTheLocalBit) {
    // The same instant written from two time zones is the same number; bit 63 makes it negative.
    EXPECT_EQ(PackedDate::pack(ticksOfUnix(kClaimUnix), 0), "-8585016068854775808");
    // The local clock reads two hours more and the offset is 7200 s; packing takes the offset off,
    // so both zones give one number. Adding 2^63 to it leaves 638355968000000000 ticks, the claim
    // instant.
    EXPECT_EQ(PackedDate::pack(ticksOfUnix(kClaimUnix + 2 * kHour), 2 * 3600), "-8585016068854775808");
    EXPECT_EQ(PackedDate::unpackUtc("-8585016068854775808"), ticksOfUnix(kClaimUnix));
}

TEST(PackedDate, ReadsBackTheInstantItWrote) {
    // The last value is beyond a signed 32-bit count of seconds, so a narrowing on the way would
    // show.
    for (int64_t unix : {int64_t(0), kClaimUnix, int64_t(4'102'444'800)}) {
        const int64_t local = ticksOfUnix(unix) + 1234567;  // sub-second ticks survive too
        // Five hours behind UTC, so the instant is the local time plus 18,000 s, or
        // 180,000,000,000 ticks.
        EXPECT_EQ(PackedDate::unpackUtc(PackedDate::pack(local, -5 * 3600)), local + 5 * kHour * 10'000'000);
    }
}

// The whole text must be a number, without a leading blank or trailing letter. The twenty nines
// overflow 64 bits; the last value fits, but without bit 63 it leaves 3223372036854775808 ticks, a
// date after the year 9999.
TEST(PackedDate, RejectsTextThatIsNotAPackedTime) {
    for (const char* bad :
         {"", "abc", "-8585016068854775808x", " 12", "99999999999999999999", "-6000000000000000000"})
        EXPECT_FALSE(PackedDate::unpackUtc(bad)) << '"' << bad << '"';
}

/// The reward screen with its parts, on a pinned wall clock.
class DailyReward : public test::ProfileFixture {
protected:
    DailyReward() { WallClock::pin(kClaimUnix); }
    ~DailyReward() override { WallClock::pin(std::nullopt); }

    /// A claim made at `unix`, saved, and the game started again.
    void claimedAt(int64_t unix) {
        DataCentre::Load();
        DataCentre::FirstTimeReward = false;
        // packNow reads the wall clock, so the pin has to be in place first.
        WallClock::pin(unix);
        DataCentre::LastDateAd1 = PackedDate::packNow();
        // freshProcess discards the profile in memory; saving first lets the screen find the claim
        // on disk.
        DataCentre::Save();
        freshProcess();
    }
    /// Opens the screen at `unix` and runs its first frame.
    void openAt(int64_t unix) {
        WallClock::pin(unix);
        Engine::BuildBatch batch(world.engine());
        SceneObject& root = world.make("DailyReward");
        screen = &root.addComponent<DailyRewardScript>();
        for (auto* text : {&screen->RewardHoursText, &screen->RewardMintsText, &screen->RewardSecondText,
                           &screen->RewardText, &screen->TotalCoinsText, &screen->TotalScoreText})
            *text = &world.make("text", &root).addComponent<Text>();
        for (auto* object :
             {&screen->RewardEnabled, &screen->RewardDisabled, &screen->GetRewardText, &screen->RewardPopup})
            *object = &world.make("part", &root);
        // These start off, so finding them on later proves that the screen switched them on.
        screen->RewardEnabled->setActive(false);
        screen->GetRewardText->setActive(false);
        screen->RewardPopup->setActive(false);
    }
    // Available means the enabled look is on and the disabled look off. The button and its caption
    // must also agree, which is checked on each call.
    bool available() const {
        EXPECT_EQ(screen->RewardEnabled->activeSelf(), screen->GetRewardText->activeSelf());
        return screen->RewardEnabled->activeSelf() && !screen->RewardDisabled->activeSelf();
    }
    std::string countdown() const {
        return screen->RewardHoursText->text() + ":" + screen->RewardMintsText->text() + ":" +
               screen->RewardSecondText->text();
    }

    DailyRewardScript* screen = nullptr;
};

TEST_F(DailyReward, FirstClaimPaysFromTheTableAndStoresTheClaimTime) {
    openAt(kClaimUnix);
    world.step();
    // With no claim yet the texts show two digits each; a countdown that has run out shows 0:0:0
    // instead.
    EXPECT_EQ(countdown(), "00:00:00");
    EXPECT_TRUE(screen->RewardEnabled->activeSelf() && screen->GetRewardText->activeSelf());

    screen->GetDailyReward();
    // The amount may be any entry of the table, so it is worked out from the balance, which starts
    // at 1000.
    const int paid = DataCentre::Coins - 1000;
    const auto& table = DataCentre::DailyRewardArray;
    EXPECT_NE(std::find(table.begin(), table.end(), paid), table.end()) << paid;
    EXPECT_EQ(screen->RewardText->text(), "$" + std::to_string(paid));
    EXPECT_TRUE(screen->RewardPopup->activeSelf());
    EXPECT_TRUE(Log::contains("Daily Reward Cash" + std::to_string(paid)));
    // The screen refreshes its buttons in its frame, so the claim shows only after a step.
    world.step();
    EXPECT_FALSE(available());

    // No Save is called here, so finding the coins and the claim time after a restart shows that
    // claiming saved them.
    freshProcess();
    DataCentre::Load();
    EXPECT_FALSE(DataCentre::FirstTimeReward);
    EXPECT_EQ(DataCentre::Coins, 1000 + paid);
    EXPECT_EQ(PackedDate::unpackUtc(DataCentre::LastDateAd1), ticksOfUnix(kClaimUnix));
}

// How far from the claim the screen opens, negative for a clock set back, and what it must show
// then.
struct ReopenCase {
    const char* name;
    int64_t secondsAfterClaim;
    bool available;
    const char* countdown;  // after the first frame of 1/60 s
};

void PrintTo(const ReopenCase& c, std::ostream* os) {
    *os << c.name;
}

class DailyRewardReopen : public DailyReward, public ::testing::WithParamInterface<ReopenCase> {};

TEST_P(DailyRewardReopen, CountdownContinuesFromTheStoredClaim) {
    claimedAt(kClaimUnix);
    openAt(kClaimUnix + GetParam().secondsAfterClaim);
    world.step();
    EXPECT_EQ(available(), GetParam().available);
    EXPECT_EQ(countdown(), GetParam().countdown);
}

// The wait is 24 hours. After 23 hours 3600 s are left, and the first frame takes 1/60 s off,
// giving 0:59:59. With the clock an hour back 25 hours are left, and 24:59:59 loses its full day
// and shows 0:59:59 as well.
INSTANTIATE_TEST_SUITE_P(Hours, DailyRewardReopen,
                         ::testing::Values(ReopenCase{"JustClaimed", 0, false, "23:59:59"},
                                           ReopenCase{"After23Hours", 23 * kHour, false, "0:59:59"},
                                           ReopenCase{"After25Hours", 25 * kHour, true, "0:0:0"},
                                           // Clock set back: the hours wrap and days are not shown.
                                           ReopenCase{"ClockSetBackAnHour", -kHour, false, "0:59:59"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyReward, UnderOneSecondLeftCountsAsNone) {
    claimedAt(kClaimUnix);
    openAt(kClaimUnix + 23 * kHour);
    world.step();
    const float dt = float(world.dt());
    for (const auto& [left, availableAfter] : {std::pair{1.1f, false}, std::pair{0.9f, true}}) {
        // The coming frame subtracts its own length, so dt is added to leave exactly the wanted
        // rest: 1.1 s keeps the reward locked and 0.9 s releases it.
        screen->daySeconds1 = left + dt;
        world.step();
        EXPECT_EQ(available(), availableAfter) << left << " s left";
    }
    // The rest is set to zero on release, not left at 0.9.
    EXPECT_EQ(screen->daySeconds1, 0.0f);
}

TEST_F(DailyReward, LKeyClaimsWhateverTheCountdownShows) {
    claimedAt(kClaimUnix);
    openAt(kClaimUnix + kHour);
    world.step();
    // Makes sure the countdown is still running, so the payout below can only come from the key.
    ASSERT_FALSE(available());
    world.engine().input().setKey(Key::L, true);
    world.step();
    EXPECT_GT(DataCentre::Coins, 1000);
    EXPECT_TRUE(screen->RewardPopup->activeSelf());
    // The key claim starts a new wait from its own time, an hour after the stored one.
    EXPECT_EQ(PackedDate::unpackUtc(DataCentre::LastDateAd1), ticksOfUnix(kClaimUnix + kHour));
}

TEST_F(DailyReward, MalformedStoredClaimOffersTheRewardAndTheNextClaimRepairsIt) {
    DataCentre::Load();
    DataCentre::FirstTimeReward = false;
    // A readable date instead of a packed number. The screen treats it as no wait left, and the
    // claim below replaces it with a valid packed time.
    DataCentre::LastDateAd1 = "12/23/2026 02:00:00";
    DataCentre::Save();
    freshProcess();
    openAt(kClaimUnix);
    world.step();
    EXPECT_TRUE(available());
    EXPECT_TRUE(Log::contains("is not a packed date"));

    screen->GetDailyReward();
    world.step();
    EXPECT_FALSE(available());
    EXPECT_EQ(PackedDate::unpackUtc(DataCentre::LastDateAd1), ticksOfUnix(kClaimUnix));
}

}  // namespace
