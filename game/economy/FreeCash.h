#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class Image;
class SceneObject;
class Text;
}  // namespace ww

/// One free-cash offer on the cash store: its button asks for a rewarded video, its counter shows the
/// videos watched since the last payout, and once the counter reaches the offer's target the offer pays its
/// cash and shows the payout popup. `FreeCash1` to `FreeCash4` are the four offers; each names its reward
/// type (see RewardManager::freeCashOffer).
class FreeCash : public ww::Component {
public:
    /// 1 for the 5 s of game time after a payout, while a counter at its target again is left alone.
    int ad = 0;
    /// Shows the offer's counter.
    ww::Ref<ww::Text> AdsText;
    /// The popup shown on payout, and its text showing the amount paid.
    ww::Ref<ww::SceneObject> FreeCashPopup;
    ww::Ref<ww::Text> FreeCashText;
    /// A bar filled by the counter's share of the target; may be missing.
    ww::Ref<ww::Image> progressFill;

    /// Seconds of game time after a payout before the offer may pay again.
    static constexpr float kPayoutLockSeconds = 5.0f;

    /// The offer's reward type, 1 to 4.
    int rewardType() const { return m_rewardType; }
    /// Clears `ad`; a delayed call.
    void ResetAD();

    const ww::OperationTable* operations() const override;
    /// Pays out a counter at its target (unless `ad` is set) and shows the counter.
    void onUpdate() override;

protected:
    explicit FreeCash(int rewardType) : m_rewardType(rewardType) {}
    /// Marks the offer pending on the reward manager and asks for its video, whatever `noAds` says.
    void watchAd();

private:
    void payOut();

    int m_rewardType;
};
