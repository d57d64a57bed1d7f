#pragma once

#include "engine/core/Ref.h"
#include "game/menus/IMenuController.h"

namespace ww {
class Image;
class Text;
}  // namespace ww

/// The extra-time offer, shown over a level whose clock ran out with animals left. The level stands still
/// while it is up. Watching the video (reward type 5) gives 20 more seconds and returns to the HUD; skipping
/// it, or letting its countdown run out, leads to the level-failed screen with the level still frozen.
class FreeTimeController : public IMenuController {
public:
    /// Shows `Coins`.
    ww::Ref<ww::Text> totalcoinsText;
    /// The level-failed screen the skip leads to.
    ww::Ref<IMenuController> levelfailController;
    /// Real seconds the offer waits for the player before it skips by itself. [Limit: > 0]
    float countdownSeconds = 10.0f;
    /// The countdown's ring (radial fill, full at the start) and its whole seconds left; either may be
    /// missing.
    ww::Ref<ww::Image> countdownRing;
    ww::Ref<ww::Text> countdownText;

    /// Asks for the rewarded video of the extra-time offer.
    void WatchVideo();
    /// Gives up the extra time: the level-failed screen, the level frozen, no time left.
    void SkipButton();

    /// Freezes the level and starts the countdown.
    void onEnable() override;
    /// Shows the cash and runs the countdown in real time; replaces the base step, so the back key does
    /// not act here.
    void onUpdate() override;

private:
    float m_left = 0.0f;
    /// Set once the video was asked for: the countdown waits for it.
    bool m_watching = false;
};
