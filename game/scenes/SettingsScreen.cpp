#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/GameSettings.h"
#include "game/menus/SettingsMenuController.h"
#include "game/scenes/MenuScreens.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShopUi.h"
#include "game/widgets/ScreenParts.h"

using namespace sceneui;

SettingsMenuController& buildSettingsScreen(ww::Scene& scene, ww::SceneObject& root) {
    ww::SceneObject& screenObject = screen(scene, "Settings", &root, {0.0f, 0.0f, 0.0f, 0.35f});
    auto& settings = screenObject.addComponent<SettingsMenuController>();
    ww::Text* cash = nullptr;
    ww::Text* score = nullptr;
    shopui::topBar(scene, screenObject, cash, score);
    settings.TotalCoinsText = cash;
    settings.TotalScoreText = score;

    shopui::title(scene, screenObject, "SETTINGS");

    // MORE GAMES is shown only when there is a page to open; the panel is only as tall as what it holds.
    const bool moreGames = !GameSettings::Text("links.moreGames").empty();
    ww::SceneObject& box =
        widget(scene, "Panel", &screenObject, {0.5f, 0.5f}, {0, 20}, {820, moreGames ? 400.0f : 290.0f});
    panel(box, kPanel, 30.0f).outlineWidth = 3.0f;
    settings.musicScrollbar = &slider(scene, "Music", &box, {0.5f, 0.0f}, {0, 95}, "MUSIC");
    settings.soundScrollbar = &slider(scene, "Sound", &box, {0.5f, 0.0f}, {0, 195}, "SOUND");
    settings.musicScrollbar->addListener([ref = ww::Ref<SettingsMenuController>(settings)](float) {
        if (ref)
            ref->MusicValueChanged();
    });
    settings.soundScrollbar->addListener([ref = ww::Ref<SettingsMenuController>(settings)](float) {
        if (ref)
            ref->SoundValueChanged();
    });
    button(scene, "MoreGamesButton", &box, {0.5f, 1.0f}, {0, -70}, {300, 80}, "MORE GAMES", kBark,
           call(settings, &SettingsMenuController::MoreGames))
        .sceneObject()
        .setActive(moreGames);
    button(scene, "BackButton", &screenObject, {0.0f, 1.0f}, {110, -70}, {180, 80}, "BACK", kBerry,
           call<IMenuController>(settings, &IMenuController::SwitchPreviousMenu));
    screenparts::PartCheck{settings}("TotalCoinsText", settings.TotalCoinsText)(
        "TotalScoreText", settings.TotalScoreText)("musicScrollbar", settings.musicScrollbar)(
        "soundScrollbar", settings.soundScrollbar);
    screenObject.setActive(false);
    return settings;
}
