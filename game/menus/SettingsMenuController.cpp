/*
 * Ties the settings widgets to two places: volumes go to DataCentre and are saved with the
 * profile, while comfort settings go to the engine's settings store under the ComfortSettings
 * keys. onEnable fills the widgets from the current values, and each change handler reads its
 * widget and writes the result at once. The conversion functions come in pairs that must stay
 * inverse to each other, or reopening the screen would move the handles.
 */
#include "game/menus/SettingsMenuController.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/core/DataCentre.h"
#include "game/core/GameSettings.h"
#include "game/player/ComfortSettings.h"

namespace {

ww::SettingsStore& store() {
    return ww::Engine::current().settings();
}

/// The store key of each toggle.
const char* toggleKey(SettingsMenuController::Toggle toggle) {
    // The toggle's value is the index, so the keys must keep the enum's order. ToggleCount is a
    // count, not a valid argument.
    constexpr const char* keys[] = {ComfortSettings::kInvertLook, ComfortSettings::kHeadBob,
                                    ComfortSettings::kLeftHandedTouch};
    return keys[toggle];
}

/// A toggle's current state, its default filled in.
bool toggleOn(SettingsMenuController::Toggle toggle) {
    switch (toggle) {
        case SettingsMenuController::InvertLook:
            return ComfortSettings::invertLook();
        case SettingsMenuController::HeadBob:
            return ComfortSettings::headBob();
        // LeftHandedTouch lands here. A new toggle needs its own case, or it would report the
        // left-handed state.
        default:
            return ComfortSettings::leftHandedTouch();
    }
}

}  // namespace

float SettingsMenuController::lookSensitivityAt(float value) {
    // The scale is exponential, so equal handle steps multiply the speed by equal factors: 0 gives
    // 0.5, 0.5 gives 1, 0.75 gives about 1.41 and 1 gives 2.
    return std::exp2(2.0f * value - 1.0f);
}

float SettingsMenuController::lookSensitivityValue(float sensitivity) {
    // Undoes the exponent: 2 gives (1 + 1) * 0.5 = 1, the far end. The sensitivity must be above
    // zero for the logarithm to be finite.
    return (std::log2(sensitivity) + 1.0f) * 0.5f;
}

float SettingsMenuController::fieldOfViewAt(float value) {
    // Linear, unlike the look speed: 0.25 gives 0.75 + 0.125 = 0.875.
    return 0.75f + 0.5f * value;
}

float SettingsMenuController::fieldOfViewValue(float scale) {
    // A scale of 1 gives 0.25 * 2 = 0.5, the middle. Scales outside 0.75 to 1.25 give values
    // outside 0 to 1, as nothing is clamped here.
    return (scale - 0.75f) * 2.0f;
}

void SettingsMenuController::onEnable() {
    // Values are set without notifying, so opening the screen does not run the change handlers and
    // write the settings back.
    if (musicScrollbar)
        musicScrollbar->setValueWithoutNotify(DataCentre::MUSIC);
    if (soundScrollbar)
        soundScrollbar->setValueWithoutNotify(DataCentre::SOUND);
    if (lookSensitivityScrollbar)
        lookSensitivityScrollbar->setValueWithoutNotify(
            lookSensitivityValue(ComfortSettings::lookSensitivity()));
    if (fieldOfViewScrollbar)
        fieldOfViewScrollbar->setValueWithoutNotify(fieldOfViewValue(ComfortSettings::fieldOfViewScale()));
    showToggles();
}

void SettingsMenuController::onUpdate() {
    if (TotalCoinsText)
        TotalCoinsText->setText(std::to_string(DataCentre::Coins));
    if (TotalScoreText)
        TotalScoreText->setText(std::to_string(DataCentre::BirdHunted));
}

void SettingsMenuController::MusicValueChanged() {
    if (!musicScrollbar)
        return;
    DataCentre::MUSIC = musicScrollbar->value();
    DataCentre::Save();
}

void SettingsMenuController::SoundValueChanged() {
    if (!soundScrollbar)
        return;
    DataCentre::SOUND = soundScrollbar->value();
    DataCentre::Save();
}

void SettingsMenuController::LookSensitivityChanged() {
    if (lookSensitivityScrollbar)
        store().setFloat(ComfortSettings::kLookSensitivity,
                         lookSensitivityAt(lookSensitivityScrollbar->value()));
}

void SettingsMenuController::FieldOfViewChanged() {
    if (fieldOfViewScrollbar)
        store().setFloat(ComfortSettings::kFieldOfView, fieldOfViewAt(fieldOfViewScrollbar->value()));
}

void SettingsMenuController::ToggleSetting(Toggle toggle) {
    // The current state comes through ComfortSettings, so a toggle not stored yet flips away from
    // its default.
    store().setInt(toggleKey(toggle), toggleOn(toggle) ? 0 : 1);
    showToggles();
}

void SettingsMenuController::showToggles() {
    for (int i = 0; i < ToggleCount; ++i) {
        ww::Button* button = toggleButtons[i].get();
        if (!button)
            continue;
        // The state is read back rather than passed in, so the buttons show what the settings now
        // hold.
        const bool on = toggleOn(Toggle(i));
        if (auto* face = button->getComponent<ww::Image>())
            face->setColor(on ? onColour : offColour);
        if (ww::SceneObject* label = button->sceneObject().findChild("Label"))
            label->getComponent<ww::Text>()->setText(on ? "ON" : "OFF");
    }
}

void SettingsMenuController::MoreGames() {
    const std::string url = GameSettings::Text("links.moreGames");
    if (!url.empty())
        ww::Engine::current().device().openURL(url);
}
