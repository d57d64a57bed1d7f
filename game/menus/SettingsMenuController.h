#pragma once

#include <array>
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "game/menus/IMenuController.h"

namespace ww {
class Button;
class Scrollbar;
class Text;
}  // namespace ww

/// The settings screen: music and sound volumes on two scrollbars, saved in the profile on every change,
/// and the hunter's comfort settings (look speed, field of view, invert look, head bob, left-handed touch
/// controls), kept in the settings store where the hunter and the HUD read them each frame.
class SettingsMenuController : public IMenuController {
public:
    /// The on/off comfort settings, in the order of `toggleButtons`.
    enum Toggle { InvertLook, HeadBob, LeftHandedTouch, ToggleCount };

    ww::Ref<ww::Text> TotalCoinsText;
    ww::Ref<ww::Text> TotalScoreText;
    ww::Ref<ww::Scrollbar> musicScrollbar;
    ww::Ref<ww::Scrollbar> soundScrollbar;
    ww::Ref<ww::Scrollbar> lookSensitivityScrollbar;
    ww::Ref<ww::Scrollbar> fieldOfViewScrollbar;
    /// Each shows ON or OFF on its "Label", with its face in `onColour` or `offColour`, and flips its
    /// setting when pressed.
    std::array<ww::Ref<ww::Button>, ToggleCount> toggleButtons;
    glm::vec4 onColour{1.0f}, offColour{1.0f};

    /// Bound to the scrollbars' value-changed events.
    void MusicValueChanged();
    void SoundValueChanged();
    void LookSensitivityChanged();
    void FieldOfViewChanged();
    /// Bound to the toggle buttons: flips `toggle`'s setting.
    void ToggleSetting(Toggle toggle);
    void MoreGames();

    /// The look-speed scale at scrollbar value `value` (0.5 to 2, 1 in the middle), and back.
    static float lookSensitivityAt(float value);
    static float lookSensitivityValue(float sensitivity);
    /// The field-of-view scale at scrollbar value `value` (0.75 to 1.25, 1 in the middle), and back.
    static float fieldOfViewAt(float value);
    static float fieldOfViewValue(float scale);

    void onEnable() override;
    /// Refreshes the two labels; replaces the base step, so the back key does nothing here.
    void onUpdate() override;

private:
    void showToggles();
};
