#pragma once

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

class FreeTimeController;

/// Credits rewarded videos: the offer that asked for the current video sets `RewardType` (and, for a
/// free-cash offer, its pending flag), and when the ad orchestrator reports an earned reward
/// `ManageAllRewards` pays it. Types 1 to 4 are the four free-cash offers (one more video counted towards
/// the offer's payout), type 5 the extra-time offer (20 more seconds of level time and back to the HUD).
/// Persistent, one instance for the process.
class RewardManager : public Singleton<RewardManager> {
public:
    /// A free-cash offer as the cash store sells it: its reward type, the profile counter of videos
    /// watched for it since its last payout, how many videos it needs, the cash it pays and the ad sequence
    /// that serves its video.
    struct FreeCashOffer {
        int rewardType;
        int* counter;
        int videosNeeded;
        int cash;
        int sequence;
        /// The offer's pending flag and lock on the manager.
        int RewardManager::*pending;
        int RewardManager::*lock;
        /// The delayed calls that clear them.
        const char* resetPending;
        const char* resetLock;
    };
    /// The number of free-cash offers; their reward types are 1 to kFreeCashOffers.
    static constexpr int kFreeCashOffers = 4;
    /// The free-cash offer of `rewardType`. [Limit: 1 to kFreeCashOffers]
    static const FreeCashOffer& freeCashOffer(int rewardType);

    /// The extra-time offer's reward type.
    static constexpr int kExtraTime = 5;
    /// Seconds of level time the extra-time reward leaves.
    static constexpr float kExtraSeconds = 20.0f;
    /// Seconds of game time after a free-cash reward during which a second report for it is ignored and
    /// the offer stays pending.
    static constexpr float kFreeCashLockSeconds = 1.0f;

    /// The reward type of the last offer that asked for a video (1-5); kept after the reward.
    int RewardType = 0;
    /// Set to 1 by a free-cash offer when it asks for a video; cleared 1 s after the reward is credited. A
    /// reward for an offer that is not pending is not counted.
    int is2000 = 0;
    int is5000 = 0;
    int is15000 = 0;
    int is50000 = 0;
    /// Set for 1 s of game time after a free-cash reward, so a second report for that offer is ignored.
    int abFreeCash1 = 0;
    int abFreeCash2 = 0;
    int abFreeCash3 = 0;
    int abFreeCash4 = 0;
    /// Set for 3 s of game time after an extra-time reward, so a second report in that time is ignored.
    int abFreeTime = 0;
    /// The extra-time screen, looked up while it is shown.
    ww::Ref<FreeTimeController> freeTimeController;

    /// Credits the reward of `RewardType`: a free-cash offer's counter goes up by one (and the profile is
    /// saved), the extra-time offer gives the level 20 s. Other types do nothing.
    void ManageAllRewards();

    /// Delayed calls, each clearing the field it names.
    void ResetABFreeCash1();
    void ResetABFreeCash2();
    void ResetABFreeCash3();
    void ResetABFreeCash4();
    void ResetIS2000();
    void ResetIS5000();
    void ResetIS15000();
    void ResetIS50000();
    void ResetABFreeTime();

    const ww::OperationTable* operations() const override;
    void onUpdate() override;

private:
    void countFreeCashVideo(const FreeCashOffer& offer);
    void grantExtraTime();
};
