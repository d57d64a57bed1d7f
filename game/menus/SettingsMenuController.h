#pragma once

#include "engine/core/Ref.h"
#include "game/menus/IMenuController.h"

namespace ww {
class Scrollbar;
class Text;
}  // namespace ww

/// The settings screen: music and sound volumes on two scrollbars, saved on every change.
class SettingsMenuController : public IMenuController {
public:
    ww::Ref<ww::Text> TotalCoinsText;
    ww::Ref<ww::Text> TotalScoreText;
    ww::Ref<ww::Scrollbar> musicScrollbar;
    ww::Ref<ww::Scrollbar> soundScrollbar;

    /// Bound to the scrollbars' value-changed events.
    void MusicValueChanged();
    void SoundValueChanged();
    void MoreGames();

    void onEnable() override;
    /// Refreshes the two labels; replaces the base step, so the back key does nothing here.
    void onUpdate() override;
};
