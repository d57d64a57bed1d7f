#include "game/menus/SettingsMenuController.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/core/DataCentre.h"
#include "game/core/GameSettings.h"

void SettingsMenuController::onEnable() {
    if (musicScrollbar)
        musicScrollbar->setValueWithoutNotify(DataCentre::MUSIC);
    if (soundScrollbar)
        soundScrollbar->setValueWithoutNotify(DataCentre::SOUND);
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

void SettingsMenuController::MoreGames() {
    const std::string url = GameSettings::Text("links.moreGames");
    if (!url.empty())
        ww::Engine::current().device().openURL(url);
}
