/*
 * Turns watched videos into cash for one offer. watchAd marks the offer on the reward manager and
 * starts the ad; the profile counter rises there once a reward is reported, and onUpdate notices
 * when it reaches the target and calls payOut. The two halves share only that counter.
 */
#include "game/economy/FreeCash.h"

#include <algorithm>

#include "engine/core/OperationTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ads/AdManager.h"
#include "game/core/DataCentre.h"
#include "game/economy/RewardManager.h"
#include "game/widgets/ScreenParts.h"

const ww::OperationTable* FreeCash::operations() const {
    // The name must match the string payOut gives to invoke.
    static const ww::OperationTable table =
        ww::OperationTable(Component::operations()).add("ResetAD", &FreeCash::ResetAD);
    return &table;
}

void FreeCash::watchAd() {
    const RewardManager::FreeCashOffer& offer = RewardManager::freeCashOffer(m_rewardType);
    if (RewardManager* rewards = RewardManager::Instance()) {
        // Pending flag and type are set before the ad is asked for, so a reward report finds them
        // in place.
        rewards->*offer.pending = 1;
        rewards->RewardType = m_rewardType;
    }
    if (AdManager* ads = AdManager::Instance())
        ads->ShowSequence(offer.sequence);
}

void FreeCash::onUpdate() {
    const RewardManager::FreeCashOffer& offer = RewardManager::freeCashOffer(m_rewardType);
    if (*offer.counter >= offer.videosNeeded && ad == 0)
        payOut();
    // Read after a payout, so the text drops to 0 in the same frame.
    screenparts::setNumber(AdsText, *offer.counter);
    // One video of three fills a third; the cap holds a counter above its target at a full bar.
    if (progressFill)
        progressFill->setFillAmount(std::min(float(*offer.counter) / float(offer.videosNeeded), 1.0f));
}

void FreeCash::payOut() {
    const RewardManager::FreeCashOffer& offer = RewardManager::freeCashOffer(m_rewardType);
    ad = 1;
    *offer.counter = 0;
    DataCentre::Coins += offer.cash;
    // One save for the counter and the cash together: a payout is never half kept.
    DataCentre::Save();
    screenparts::setNumber(FreeCashText, offer.cash);
    screenparts::show(FreeCashPopup, true);
    invoke("ResetAD", kPayoutLockSeconds);
}

void FreeCash::ResetAD() {
    ad = 0;
}
