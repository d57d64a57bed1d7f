/*
 * Runs a countdown over a frozen level and ends it in one of two ways. WatchVideo stops the
 * countdown and leaves the rest to the reward manager, which acts on RewardType when the video is
 * rewarded; SkipButton gives up, by hand or when the time is out.
 */
#include "game/economy/FreeTimeController.h"

#include <cmath>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/core/DataCentre.h"
#include "game/economy/RewardManager.h"
#include "game/level/GameMaster.h"
#include "game/menus/MenuManager.h"

namespace {
/// The ad sequence of the extra-time video.
constexpr int kVideoSequence = 3;
}  // namespace

void FreeTimeController::onEnable() {
    ww::Engine::current().time().setTimeScale(0.0f);
    // The object can be shown again, so each showing starts with a full countdown and no video
    // asked for.
    m_left = countdownSeconds;
    m_watching = false;
}

void FreeTimeController::onUpdate() {
    if (totalcoinsText)
        totalcoinsText->setText(std::to_string(DataCentre::Coins));
    // The second test keeps a finished countdown from skipping again.
    if (m_watching || m_left <= 0.0f)
        return;
    // Unscaled time is needed because the time scale is 0 here and scaled frame time would not
    // advance.
    m_left = std::max(m_left - float(ww::Engine::current().time().unscaledDeltaTime()), 0.0f);
    if (countdownRing)
        countdownRing->setFillAmount(m_left / countdownSeconds);
    // Rounded up, so 3.2 s left reads 4 and 0 appears only at the end.
    if (countdownText)
        countdownText->setText(std::to_string(int(std::ceil(m_left))));
    if (m_left <= 0.0f)
        SkipButton();
}

void FreeTimeController::WatchVideo() {
    m_watching = true;
    if (RewardManager* rewards = RewardManager::Instance())
        rewards->RewardType = RewardManager::kExtraTime;
    if (AdManager* ads = AdManager::Instance())
        ads->ShowSequence(kVideoSequence);
}

void FreeTimeController::SkipButton() {
    ww::Engine::current().time().setTimeScale(0.0f);
    sceneObject().setActive(false);
    MenuManager* menus = MenuManager::Instance();
    if (menus)
        menus->SwitchNextMenu(this, levelfailController.get());
    if (GameMaster* master = ww::findObjectOfType<GameMaster>())
        master->currentGameTime = 0.0f;
    if (menus)
        menus->SwitchPreviousMenu(this);
}
