#include "game/scenes/MainMenuScene.h"

#include "engine/core/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Presets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/LevelSelectionController.h"
#include "game/menus/LoadingScript.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/MenuManager.h"
#include "game/menus/SettingsMenuController.h"
#include "game/content/MenuClearing.h"
#include "game/scenes/MenuScreens.h"
#include "game/widgets/BGMUSICScript.h"
#include "game/widgets/MyUICameraSettings.h"
#include "game/widgets/SOUNDScript.h"
#include "game/scenes/SceneUi.h"

using namespace sceneui;


namespace {

/// Makes `button` (found at `path` under `from`) switch from screen `from` to screen `to`.
void switchOnClick(ww::SceneObject& from, const char* path, IMenuController& current, IMenuController& next) {
    ww::SceneObject* o = from.findChild(path);
    if (!o) return;
    o->getComponent<ww::Button>()->addListener(
        [c = ww::Ref<IMenuController>(current), n = ww::Ref<IMenuController>(next)] {
            if (c && n) c->SwitchNextMenu(n.get());
        });
}

}  // namespace

/// The menu music (following the music volume) and the UI click source (taking the effects volume), kept
/// under the menu root so every later scene has them; every button click plays the click.
void addMenuAudio(ww::Scene& scene, ww::SceneObject& root) {
    ww::SceneObject& music = scene.createObject("Music", &root);
    auto& tune = music.addComponent<ww::AudioSource>();
    tune.setClip(ww::synth::preset("menuMusic"));
    tune.setLoop(true);
    tune.group = ww::AudioGroup::Music;
    tune.playOnEnable = true;
    music.addComponent<BGMUSICScript>();

    ww::SceneObject& clicks = scene.createObject("UiSounds", &root);
    clicks.addComponent<ww::AudioSource>();
    clicks.addComponent<SOUNDScript>();
    // Looked up at each click: a later copy of the menu scene removes its own copy of this object.
    ww::Button::setClickFeedback([] {
        if (ww::SceneObject* o = ww::findObject("Canvas/UiSounds"))
            if (auto* source = o->getComponent<ww::AudioSource>()) source->playOneShot(ww::synth::preset("uiClick"));
    });
}

void buildMainMenuScene(ww::Scene& scene) {
    ww::Camera& camera = buildMenuClearing(scene);
    ww::SceneObject& root = scene.createObject("Canvas");
    root.addComponent<ww::Canvas>();
    auto& manager = root.addComponent<MenuManager>();
    root.addComponent<ww::RectTransform>().stretch();
    // In this scene the menus are drawn in the camera's plane over the clearing; elsewhere as an overlay.
    auto& canvasMode = root.addComponent<MyUICameraSettings>();
    canvasMode.cam = &camera;
    addMenuAudio(scene, root);

    MainMenuController& mainMenu = buildMainMenuScreen(scene, root);
    canvasMode.mainMenu = &mainMenu.sceneObject();
    SettingsMenuController& settings = buildSettingsScreen(scene, root);
    // A tapped level card starts that level of the chosen forest.
    auto levelsRef = std::make_shared<ww::Ref<LevelSelectionController>>();
    LevelSelectionController& levels = buildLevelSelectionScreen(scene, root, [levelsRef](int level) {
        if (LevelSelectionController* l = levelsRef->get()) l->LoadLevel(level);
    });
    *levelsRef = &levels;
    LoadingScript& loading = buildLoadingScreen(scene, root);

    mainMenu.LegalMenus = {&levels, &settings};
    ww::SceneObject& menuObject = mainMenu.sceneObject();
    switchOnClick(menuObject, "BottomBar/SettingsButton", mainMenu, settings);
    for (int forest = 1; forest <= 3; ++forest)
        switchOnClick(menuObject, ("Environments/Forest" + std::to_string(forest) + "/PlayButton").c_str(), mainMenu,
                      levels);

    manager.SwitchMenuDelay = 1.0f;
    manager.LoadingScreen = &loading;
    manager.TopStack = &mainMenu;
    manager.MenuControllers = {&mainMenu, &settings, &levels, &loading};
}
