// The reward manager stands between the ad networks and the offers that pay for videos. An offer says
// which reward it is waiting for (RewardType, and a pending flag for the free-cash offers) and asks for a
// video; only an earned-reward report from a network reaches ManageAllRewards, so a video that is skipped,
// fails or never shows pays nothing. Both networks may report the same video, and a network may repeat a
// callback: each offer's lock turns the reports of one video into one credit.

#include "game/economy/RewardManager.h"

#include <array>
#include <cassert>

#include "engine/core/OperationTable.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "game/ads/AdManager.h"
#include "game/core/DataCentre.h"
#include "game/economy/FreeTimeController.h"
#include "game/level/GameMaster.h"
#include "game/menus/MenuManager.h"

const RewardManager::FreeCashOffer& RewardManager::freeCashOffer(int rewardType) {
    static const std::array<FreeCashOffer, kFreeCashOffers> offers = {{
        {1, &DataCentre::AdsIncrement2000, 3, 2000, AdManager::kRewardedVideo2, &RewardManager::is2000,
         &RewardManager::abFreeCash1, "ResetIS2000", "ResetABFreeCash1"},
        {2, &DataCentre::AdsIncrement5000, 5, 5000, AdManager::kRewardedVideo1, &RewardManager::is5000,
         &RewardManager::abFreeCash2, "ResetIS5000", "ResetABFreeCash2"},
        {3, &DataCentre::AdsIncrement15000, 10, 15000, AdManager::kRewardedVideo1, &RewardManager::is15000,
         &RewardManager::abFreeCash3, "ResetIS15000", "ResetABFreeCash3"},
        {4, &DataCentre::AdsIncrement50000, 20, 50000, AdManager::kRewardedVideo2, &RewardManager::is50000,
         &RewardManager::abFreeCash4, "ResetIS50000", "ResetABFreeCash4"},
    }};
    assert(rewardType >= 1 && rewardType <= kFreeCashOffers);
    return offers[size_t(rewardType - 1)];
}

const ww::OperationTable* RewardManager::operations() const {
    static const ww::OperationTable table = ww::OperationTable(Component::operations())
                                                .add("ResetABFreeCash1", &RewardManager::ResetABFreeCash1)
                                                .add("ResetABFreeCash2", &RewardManager::ResetABFreeCash2)
                                                .add("ResetABFreeCash3", &RewardManager::ResetABFreeCash3)
                                                .add("ResetABFreeCash4", &RewardManager::ResetABFreeCash4)
                                                .add("ResetIS2000", &RewardManager::ResetIS2000)
                                                .add("ResetIS5000", &RewardManager::ResetIS5000)
                                                .add("ResetIS15000", &RewardManager::ResetIS15000)
                                                .add("ResetIS50000", &RewardManager::ResetIS50000)
                                                .add("ResetABFreeTime", &RewardManager::ResetABFreeTime);
    return &table;
}

void RewardManager::onUpdate() {
    if (!freeTimeController)
        freeTimeController = ww::findObjectOfType<FreeTimeController>();
}

void RewardManager::ManageAllRewards() {
    if (RewardType >= 1 && RewardType <= kFreeCashOffers)
        countFreeCashVideo(freeCashOffer(RewardType));
    else if (RewardType == kExtraTime)
        grantExtraTime();
}

void RewardManager::countFreeCashVideo(const FreeCashOffer& offer) {
    if (this->*offer.lock || this->*offer.pending != 1)
        return;
    this->*offer.lock = 1;
    ++*offer.counter;
    DataCentre::Save();
    invoke(offer.resetLock, kFreeCashLockSeconds);
    invoke(offer.resetPending, kFreeCashLockSeconds);
}

void RewardManager::grantExtraTime() {
    GameMaster* master = ww::findObjectOfType<GameMaster>();
    if (abFreeTime || !master)
        return;
    abFreeTime = 1;
    ww::Engine::current().time().setTimeScale(1.0f);
    master->currentGameTime = kExtraSeconds;
    master->watchVideoAb = 1;
    if (!freeTimeController)
        freeTimeController = ww::findObjectOfType<FreeTimeController>();
    if (MenuManager* menus = MenuManager::Instance(); menus && freeTimeController)
        menus->SwitchPreviousMenu(freeTimeController.get());
    invoke("ResetABFreeTime", 3.0f);
}

void RewardManager::ResetABFreeCash1() {
    abFreeCash1 = 0;
}
void RewardManager::ResetABFreeCash2() {
    abFreeCash2 = 0;
}
void RewardManager::ResetABFreeCash3() {
    abFreeCash3 = 0;
}
void RewardManager::ResetABFreeCash4() {
    abFreeCash4 = 0;
}
void RewardManager::ResetIS2000() {
    is2000 = 0;
}
void RewardManager::ResetIS5000() {
    is5000 = 0;
}
void RewardManager::ResetIS15000() {
    is15000 = 0;
}
void RewardManager::ResetIS50000() {
    is50000 = 0;
}
void RewardManager::ResetABFreeTime() {
    abFreeTime = 0;
}
