/*
 * Pays a random cash reward and keeps the countdown to the next one. onStart loads the profile and
 * takes the time since the stored claim off daySeconds1; onUpdate then runs that number down and
 * draws it. A claim goes through the same steps: it stores a new time, pays, refills daySeconds1
 * and repeats the subtraction. While FirstTimeReward is set there is no claim to count from, so
 * the screen shows zeros and an open offer.
 */
#include "game/economy/DailyRewardScript.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "game/core/DataCentre.h"
#include "game/economy/PackedDate.h"
#include "game/widgets/ScreenParts.h"

using screenparts::setNumber;
using screenparts::setText;
using screenparts::show;

void DailyRewardScript::onStart() {
    DataCentre::Load();
    // Leaves daySeconds1 at its full day; the first claim starts the countdown.
    if (DataCentre::FirstTimeReward)
        return;
    OnGameStartTime1();
    ww::Log::info("Total Sec{}", difference);
}

void DailyRewardScript::onUpdate() {
    setNumber(TotalCoinsText, DataCentre::Coins);
    setNumber(TotalScoreText, DataCentre::BirdHunted);
    if (DataCentre::FirstTimeReward) {
        for (const auto* text : {&RewardHoursText, &RewardMintsText, &RewardSecondText})
            setText(*text, "00");
        show(GetRewardText, true);
        show(RewardEnabled, true);
    } else {
        Timer1();
        setNumber(RewardHoursText, hours);
        setNumber(RewardMintsText, min);
        setNumber(RewardSecondText, sec);
    }
    if (ww::Engine::current().input().keyDown(ww::Key::L))
        GetDailyReward();
}

void DailyRewardScript::Timer1() {
    daySeconds1 -= ww::Engine::current().time().deltaTime();
    // Less than one second left would show as 0 seconds anyway, so it counts as finished.
    if (daySeconds1 < 1.0f)
        daySeconds1 = 0.0f;
    const int64_t whole = int64_t(daySeconds1);
    // With 3725 s left this gives 3725 / 3600 = 1 hour, 62 % 60 = 2 minutes and 3725 % 60 = 5
    // seconds.
    hours = int(whole / 3600 % 24);
    min = int(whole / 60 % 60);
    sec = int(whole % 60);
    const bool available = daySeconds1 < 1.0f;
    show(RewardEnabled, available);
    show(GetRewardText, available);
    show(RewardDisabled, !available);
}

void DailyRewardScript::OnGameStartTime1() {
    currentDate = PackedDate::nowLocal();
    const std::optional<int64_t> lastClaim = PackedDate::unpackLocal(DataCentre::LastDateAd1);
    if (!lastClaim) {
        ww::Log::warning(
            "DailyRewardScript: the stored claim time \"{}\" is not a packed date; the reward is "
            "offered now and the next claim stores a good one",
            DataCentre::LastDateAd1);
        daySeconds1 = 0.0f;
        return;
    }
    ww::Log::info("aaa{}", PackedDate::describe(*lastClaim));
    difference = double(currentDate - *lastClaim) / double(PackedDate::kTicksPerSecond);
    // Subtracts from the value already there, so daySeconds1 must hold a full day on entry. A
    // claim 36000 s ago leaves 86400 - 36000 = 50400 s, or 14 hours; one older than a day goes
    // negative and Timer1 raises it to 0.
    daySeconds1 -= float(difference);
}

void DailyRewardScript::GetDailyReward() {
    DataCentre::LastDateAd1 = PackedDate::packNow();
    // Saved before the coins are added, so the new balance is not stored beside the old claim
    // time.
    DataCentre::Save();
    const auto& table = DataCentre::DailyRewardArray;
    const int amount = table[size_t(ww::Random::range(0, int(table.size())))];
    DataCentre::Coins += amount;
    DataCentre::FirstTimeReward = false;
    DataCentre::Save();
    ww::Log::info("Daily Reward Cash{}", amount);
    setText(RewardText, "$" + std::to_string(amount));
    show(RewardPopup, true);
    // Must be refilled before OnGameStartTime1, which would otherwise subtract from what was left
    // of the last countdown.
    daySeconds1 = kDaySeconds;
    OnGameStartTime1();
}

void DailyRewardScript::RewardPopUpClose() {
    show(RewardPopup, false);
}

void DailyRewardScript::checkParts() const {
    screenparts::PartCheck (*this)("RewardHoursText", RewardHoursText)("RewardMintsText", RewardMintsText)(
        "RewardSecondText", RewardSecondText)("RewardEnabled", RewardEnabled)(
        "RewardDisabled", RewardDisabled)("GetRewardText", GetRewardText)("RewardPopup", RewardPopup)(
        "RewardText", RewardText)("TotalCoinsText", TotalCoinsText)("TotalScoreText", TotalScoreText);
}
