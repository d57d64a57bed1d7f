#pragma once

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

class FreeTimeController;

/// Credits rewarded videos: the offer that asked for the current video sets `RewardType`, and when the ad
/// orchestrator reports an earned reward `ManageAllRewards` pays it. This build knows the extra-time offer
/// (type 5): 20 more seconds of level time and back to the HUD. Persistent, one instance for the process.
class RewardManager : public Singleton<RewardManager> {
public:
    /// The extra-time offer's reward type.
    static constexpr int kExtraTime = 5;
    /// Seconds of level time the extra-time reward leaves.
    static constexpr float kExtraSeconds = 20.0f;

    /// The reward type of the last offer that asked for a video (1-5); kept after the reward.
    int RewardType = 0;
    /// Set for 3 s of game time after an extra-time reward, so a second report in that time is ignored.
    int abFreeTime = 0;
    /// The extra-time screen, looked up while it is shown.
    ww::Ref<FreeTimeController> freeTimeController;

    /// Credits the reward of `RewardType`. Types other than 5 do nothing in this build.
    void ManageAllRewards();
    /// Clears `abFreeTime`; a delayed call.
    void ResetABFreeTime();

    const ww::OperationTable* operations() const override;
    void onUpdate() override;

private:
    void grantExtraTime();
};
