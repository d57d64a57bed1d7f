#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/menus/IMenuController.h"

namespace ww {
class SceneObject;
class Text;
}  // namespace ww

/// The daily-reward screen: one random cash reward from DataCentre::DailyRewardArray may be claimed, then
/// a 24-hour countdown runs before the next. The claim time is kept in the profile (LastDateAd1, in
/// PackedDate form), so the countdown is worked out again from the wall clock when the screen first starts
/// in a scene and at every claim; in between it runs down with scaled frame time while the screen is shown.
/// Replaces the base per-frame step, so the back key does nothing here.
class DailyRewardScript : public IMenuController {
public:
    /// Seconds between claims.
    static constexpr float kDaySeconds = 86400.0f;

    /// Seconds left until the next claim; below 1 the reward is available.
    float daySeconds1 = kDaySeconds;
    /// The parts of the time left shown on the screen: hours 0-23 (whole days are not shown), minutes,
    /// seconds.
    int hours = 0;
    int min = 0;
    int sec = 0;
    /// Local time of the last countdown computation, in PackedDate ticks.
    int64_t currentDate = 0;
    /// Seconds from the last claim to `currentDate`.
    double difference = 0.0;

    ww::Ref<ww::Text> RewardHoursText;
    ww::Ref<ww::Text> RewardMintsText;
    ww::Ref<ww::Text> RewardSecondText;
    /// The claim control in its available look (holding the claim button) and its unavailable look.
    ww::Ref<ww::SceneObject> RewardEnabled;
    ww::Ref<ww::SceneObject> RewardDisabled;
    /// The label inviting the claim, shown with RewardEnabled.
    ww::Ref<ww::SceneObject> GetRewardText;
    /// The popup announcing the amount won, and its text ("$700").
    ww::Ref<ww::SceneObject> RewardPopup;
    ww::Ref<ww::Text> RewardText;
    ww::Ref<ww::Text> TotalCoinsText;
    ww::Ref<ww::Text> TotalScoreText;

    /// Logs an error naming each part above that the scene left unset; the screen's builder calls it.
    void checkParts() const;
    /// Claims the reward: stores the claim time, adds a random entry of the reward table to Coins, saves,
    /// shows the popup and restarts the countdown. It does not check availability: only the available
    /// look holds its button.
    void GetDailyReward();
    /// Hides RewardPopup.
    void RewardPopUpClose();
    /// The countdown step: runs daySeconds1 down by the frame time (below 1 it is 0), splits it into
    /// hours, min and sec, and shows the claim control's look.
    void Timer1();
    /// Subtracts the time since the stored claim from daySeconds1. A stored time that cannot be read makes
    /// the reward available (daySeconds1 = 0) with a warning.
    void OnGameStartTime1();

    /// Loads the profile; after a first claim, works out the countdown.
    void onStart() override;
    /// Balance, score and countdown; the L key claims at once (a desk test of the claim).
    void onUpdate() override;
};
