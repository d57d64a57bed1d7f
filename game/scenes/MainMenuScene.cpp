#include "game/scenes/MainMenuScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Presets.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CarouselItem.h"
#include "engine/ui/ClickFeedback.h"
#include "engine/ui/RectTransform.h"
#include "game/content/MenuClearing.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"
#include "game/economy/BirdSelectionController.h"
#include "game/economy/CashStoreScript.h"
#include "game/economy/DailyRewardScript.h"
#include "game/economy/WeaponSelectionController.h"
#include "game/menus/BoarRushButton.h"
#include "game/menus/HUDMenuController.h"
#include "game/menus/LevelExits.h"
#include "game/menus/LevelSelectionController.h"
#include "game/menus/LoadingScript.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/MenuManager.h"
#include "game/menus/SettingsMenuController.h"
#include "game/scenes/EconomyScreens.h"
#include "game/scenes/LevelScreens.h"
#include "game/scenes/MenuScreens.h"
#include "game/scenes/SceneUi.h"
#include "game/widgets/BGMUSICScript.h"
#include "game/widgets/MyUICameraSettings.h"
#include "game/widgets/SOUNDScript.h"

using namespace sceneui;

namespace {

/// A call that switches from screen `current` to screen `next` while both live.
std::function<void()> switchTo(IMenuController& current, IMenuController& next) {
    return [c = ww::Ref<IMenuController>(current), n = ww::Ref<IMenuController>(next)] {
        if (c && n)
            c->SwitchNextMenu(n.get());
    };
}

/// Makes the button at `path` under `from` switch from screen `current` to screen `next`.
void switchOnClick(ww::SceneObject& from, const char* path, IMenuController& current, IMenuController& next) {
    if (ww::SceneObject* o = from.findChild(path))
        o->getComponent<ww::Button>()->addListener(switchTo(current, next));
}

/// Makes choosing the carousel card at `path` under `from` switch from screen `current` to screen `next`.
void switchOnChosen(ww::SceneObject& from, const char* path, IMenuController& current,
                    IMenuController& next) {
    if (ww::SceneObject* o = from.findChild(path))
        o->getComponent<ww::CarouselItem>()->addChosenListener(switchTo(current, next));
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
    auto& source = clicks.addComponent<ww::AudioSource>();
    clicks.addComponent<SOUNDScript>();
    // Goes with this object: a later copy of the menu scene removes its own copy, feedback and all.
    clicks.addComponent<ww::ClickFeedback>().onClick = [click = ww::Ref<ww::AudioSource>(source)] {
        if (click)
            click->playOneShot(ww::synth::preset("uiClick"));
    };
}

/// The level selection screen wired to the shop: a tapped level card opens the shop for that level, and the
/// shop's Play (after handing over the weapon) starts it.
LevelSelectionController& wireLevelStart(ww::Scene& scene, ww::SceneObject& root,
                                         WeaponSelectionController& shop) {
    struct Choice {
        ww::Ref<LevelSelectionController> levels;
        int level = 0;
    };
    auto choice = std::make_shared<Choice>();
    auto shopRef = ww::Ref<WeaponSelectionController>(shop);
    LevelSelectionController& levels = buildLevelSelectionScreen(scene, root, [choice, shopRef](int level) {
        choice->level = level;
        if (choice->levels && shopRef)
            choice->levels->SwitchNextMenu(shopRef.get());
    });
    choice->levels = &levels;
    // The shop leaves the screen as the level starts behind the loading screen, and the HUD comes up once
    // the forest is built, so no menu stays over the level's view.
    if (ww::Button* play = shop.playButton ? shop.playButton->getComponent<ww::Button>() : nullptr)
        play->addListener([choice, shopRef] {
            if (choice->levels)
                choice->levels->LoadLevel(choice->level);
            if (shopRef)
                shopRef->Deactivate();
            const int env = DataCentre::EnvID;
            auto* hud = ww::findObjectOfType<HUDMenuController>(true);
            if (hud && env >= 1 && env <= SceneNames::kForests)
                LevelExits::showOnceBuilt(*hud, SceneNames::forestIndex(env));
        });
    return levels;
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
    WeaponSelectionController& shop = buildWeaponShopScreen(scene, root);
    DailyRewardScript& daily = buildDailyRewardScreen(scene, root);
    CashStoreScript& cash = buildCashStoreScreen(scene, root);
    BirdSelectionController& birds = buildBirdSelectionScreen(scene, root);
    LevelSelectionController& levels = wireLevelStart(scene, root, shop);
    levels.getComponent<BoarRushButton>()->mainMenu = &mainMenu;
    std::vector<IMenuController*> levelScreens;
    buildLevelScreens(scene, root, mainMenu, levels, levelScreens);
    LoadingScript& loading = buildLoadingScreen(scene, root);

    mainMenu.LegalMenus = {&levels, &settings, &daily, &cash};
    levels.LegalMenus = {&shop, &birds};
    ww::SceneObject& menuObject = mainMenu.sceneObject();
    switchOnClick(menuObject, "BottomBar/SettingsButton", mainMenu, settings);
    switchOnClick(menuObject, "BottomBar/DailyRewardButton", mainMenu, daily);
    switchOnClick(menuObject, "BottomBar/CashStoreButton", mainMenu, cash);
    for (int forest = 1; forest <= 3; ++forest)
        switchOnChosen(menuObject, ("Environments/Forest" + std::to_string(forest)).c_str(), mainMenu,
                       levels);
    switchOnClick(levels.sceneObject(), "BirdsButton", levels, birds);
    shop.LegalMenus = {&cash};
    switchOnClick(shop.sceneObject(), "NotEnoughCoins/Box/GetCashButton", shop, cash);
    switchOnClick(shop.sceneObject(), "BuyCoins/Box/CashStoreButton", shop, cash);

    manager.SwitchMenuDelay = 1.0f;
    manager.LoadingScreen = &loading;
    manager.TopStack = &mainMenu;
    manager.MenuControllers = {&mainMenu, &settings, &levels, &shop, &daily, &cash, &birds, &loading};
    manager.MenuControllers.insert(manager.MenuControllers.end(), levelScreens.begin(), levelScreens.end());
}
