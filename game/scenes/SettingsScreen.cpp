/*
 * Builds the settings screen widget by widget and wires its sliders, switches and buttons to one
 * SettingsMenuController, apart from PRIVACY, which opens the consent panel. The controller is
 * added before the controls because their handlers bind to it and its fields receive them as they
 * are made. Handlers hold references that notice when their target is gone, so a late press does
 * nothing. The finished screen is returned hidden.
 */
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "game/ads/GDPRScript.h"
#include "game/core/GameSettings.h"
#include "game/menus/SettingsMenuController.h"
#include "game/scenes/ConsentPanel.h"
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

    // MORE GAMES is shown only when there is a page to open, beside PRIVACY.
    const bool moreGames = !GameSettings::Text("links.moreGames").empty();
    constexpr float kRow = 60.0f;
    // Seven rows, four sliders and three switches, give a height of 7 * 60 + 150 = 570. The last
    // row ends 445 below the top, which leaves 125 for the bottom buttons, whose tops are 110
    // above the lower edge. Another row means raising the 7.
    ww::SceneObject& box =
        widget(scene, "Panel", &screenObject, {0.5f, 0.5f}, {0, 30}, {820, 7 * kRow + 150.0f});
    panel(box, kPanel, 30.0f).outlineWidth = 3.0f;
    const ww::Ref<SettingsMenuController> ref(settings);
    int rows = 0;
    // Each call uses up a slot, so rows stack in the order they are built: the first centre is 25
    // + 60 * 0.5 = 55 below the top, the seventh 25 + 60 * 6.5 = 415.
    auto nextRow = [&] { return glm::vec2(0.0f, 25.0f + kRow * (0.5f + float(rows++))); };
    auto row = [&](const char* name, const char* text, void (SettingsMenuController::*changed)()) {
        ww::Scrollbar& bar = slider(scene, name, &box, {0.5f, 0.0f}, nextRow(), text);
        // The new value is dropped because the controller's handlers take no argument. Both
        // captures are copies, as the lambda outlives this call.
        bar.addListener([ref, changed](float) {
            if (ref)
                (ref.get()->*changed)();
        });
        return &bar;
    };
    settings.musicScrollbar = row("Music", "MUSIC", &SettingsMenuController::MusicValueChanged);
    settings.soundScrollbar = row("Sound", "SOUND", &SettingsMenuController::SoundValueChanged);
    settings.lookSensitivityScrollbar =
        row("LookSpeed", "LOOK SPEED", &SettingsMenuController::LookSensitivityChanged);
    settings.fieldOfViewScrollbar =
        row("FieldOfView", "FIELD OF VIEW", &SettingsMenuController::FieldOfViewChanged);
    // The order must match the Toggle enum, since one index picks both the text here and the
    // setting to flip, and ToggleCount must not exceed these three entries.
    const std::pair<const char*, const char*> toggles[] = {
        {"InvertLook", "INVERT LOOK"}, {"HeadBob", "HEAD BOB"}, {"LeftHanded", "LEFT-HANDED"}};
    settings.onColour = kLeaf;
    settings.offColour = kBark;
    for (int i = 0; i < SettingsMenuController::ToggleCount; ++i) {
        settings.toggleButtons[i] = &toggle(
            scene, toggles[i].first, &box, {0.5f, 0.0f}, nextRow(), toggles[i].second,
            call(settings, &SettingsMenuController::ToggleSetting, SettingsMenuController::Toggle(i)));
    }
    button(scene, "MoreGamesButton", &box, {0.5f, 1.0f}, {-170, -70}, {300, 80}, "MORE GAMES", kBark,
           call(settings, &SettingsMenuController::MoreGames))
        .sceneObject()
        .setActive(moreGames);
    // The consent panel again, over this screen, so the player can change the choice made at the start.
    GDPRScript& consent = buildConsentPanel(scene, screenObject, 100);
    // Beside MORE GAMES the two 300-wide buttons sit at -170 and 170 with a gap of 40; alone, this
    // one moves to the centre.
    button(scene, "PrivacyButton", &box, {0.5f, 1.0f}, {moreGames ? 170.0f : 0.0f, -70}, {300, 80}, "PRIVACY",
           kBark, call(consent, &GDPRScript::ShowPanel));
    // The template argument is spelled out because the object and the method pointer would
    // otherwise deduce different classes.
    button(scene, "BackButton", &screenObject, {0.0f, 1.0f}, {110, -70}, {180, 80}, "BACK", kBerry,
           call<IMenuController>(settings, &IMenuController::SwitchPreviousMenu));
    // Has to follow the assignments above, as it is given the fields' present values.
    screenparts::PartCheck{settings}("TotalCoinsText", settings.TotalCoinsText)(
        "TotalScoreText", settings.TotalScoreText)("musicScrollbar", settings.musicScrollbar)(
        "soundScrollbar", settings.soundScrollbar)(
        "lookSensitivityScrollbar", settings.lookSensitivityScrollbar)("fieldOfViewScrollbar",
                                                                       settings.fieldOfViewScrollbar);
    screenObject.setActive(false);
    return settings;
}
