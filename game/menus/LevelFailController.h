#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/menus/IMenuController.h"

namespace ww {
class Text;
}

/// The screen after a failed forest level: why it failed, home and restart, and the player's cash and
/// score. Nothing is paid or saved.
class LevelFailController : public IMenuController {
public:
    ww::Ref<ww::Text> TotalCoinsText, TotalScoreText;
    /// Says why the level failed, and what to do about it next time, read from the level master when the
    /// screen is shown.
    ww::Ref<ww::Text> reasonText, hintText;

    /// Why the level of the scene's level master failed: a protected animal killed, the hunter's hit
    /// points gone, or the time run out (also what it says with no level master).
    static std::string FailReason();
    /// A line of advice for the next try at the level, for the same reason.
    static std::string FailHint();

    void Home();
    void Restart();

    /// Says why, and places the level overlay's ads.
    void onEnable() override;
    void onDisable() override;
    /// Refreshes the labels; replaces the base step, so the back key does not act here.
    void onUpdate() override;
};
