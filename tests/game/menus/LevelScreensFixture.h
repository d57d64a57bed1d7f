#pragma once

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/FreeTimeController.h"
#include "game/economy/RewardManager.h"
#include "game/level/GameMaster.h"
#include "game/menus/HUDMenuController.h"
#include "game/menus/LevelCompleteController.h"
#include "game/menus/LevelFailController.h"
#include "game/menus/LoadingScript.h"
#include "game/menus/MenuManager.h"
#include "game/menus/PauseMenuController.h"
#include "tests/support/ProfileFixture.h"

namespace ww::test {

/// A screen standing in for the level selection or the main menu.
class OtherScreen : public IMenuController {};
class MainScreen : public IMenuController {};

/// The level's screens under a menu root with a four-panel loading screen and the level's 3 s switch
/// delay; the HUD is on top, the others hidden. Forest 1, level index 0. `master()` adds a level master.
class LevelScreensTest : public ProfileFixture {
protected:
    LevelScreensTest() {
        DataCentre::EnvID = 1;
        DataCentre::CurrentLevel = 0;
        root = &world.make("Canvas");
        menus = &root->addComponent<MenuManager>();
        SceneObject& loadingObject = world.make("Loading", root);
        loading = &loadingObject.addComponent<LoadingScript>();
        for (int i = 0; i < 4; ++i)
            loading->LoadingPanels.push_back(world.make("Panel" + std::to_string(i), &loadingObject));
        hud = &screen<HUDMenuController>("HUD");
        hud->healthbar = &world.make("Health", &hud->sceneObject()).addComponent<Image>();
        pause = &screen<PauseMenuController>("Pause");
        complete = &screen<LevelCompleteController>("LevelComplete");
        complete->levelcashText = &world.make("Cash", &complete->sceneObject()).addComponent<Text>();
        complete->totalCashText = &world.make("Total", &complete->sceneObject()).addComponent<Text>();
        complete->LastLEvelText = world.make("Message", &complete->sceneObject());
        world.make("Text", complete->LastLEvelText.get()).addComponent<Text>();
        complete->LastLEvelText->setActive(false);
        failed = &screen<LevelFailController>("LevelFailed");
        offer = &screen<FreeTimeController>("FreeTime");
        levels = &screen<OtherScreen>("LevelSelection");
        mainMenu = &screen<MainScreen>("MainMenu");
        rewards = &world.make("Rewards").addComponent<RewardManager>();
        hud->LevelComplete = complete;
        hud->LevelFailed = failed;
        hud->FreeTimeWatchAd = offer;
        hud->LegalMenus = {pause, complete, failed, offer};
        complete->levelSelection = levels;
        complete->menuSelection = mainMenu;
        complete->LegalMenus = {levels, mainMenu};
        offer->levelfailController = failed;
        offer->LegalMenus = {failed};
        loading->Deactivate();
        hud->Activate();
        menus->LoadingScreen = loading;
        menus->TopStack = hud;
        menus->SwitchMenuDelay = 3.0f;
    }
    ~LevelScreensTest() override {
        LoadingScript::Loading_Index = 0;
        Engine::current().time().setTimeScale(1.0f);
        GameMaster::isFiring = GameMaster::isZooming = GameMaster::isReloading = false;
    }
    /// A screen made hidden, so it hears onEnable only when a test shows it.
    template <class T>
    T& screen(const char* name) {
        SceneObject& o = world.make(name, root);
        o.setActive(false);
        return o.addComponent<T>();
    }
    /// A level master with nothing to spawn and one animal left, found by the HUD in the next frame.
    GameMaster& master() {
        world.make("Deer").setTag("Animal");
        GameMaster& m = world.make("GameMaster").addComponent<GameMaster>();
        m.LevelAnimals.assign(10, 0);
        world.step(1);
        return m;
    }
    static bool shown(const Component* c) { return c->sceneObject().activeInHierarchy(); }

    /// The menu root, kept across scenes.
    SceneObject* root;
    MenuManager* menus;
    LoadingScript* loading;
    HUDMenuController* hud;
    PauseMenuController* pause;
    LevelCompleteController* complete;
    LevelFailController* failed;
    FreeTimeController* offer;
    OtherScreen* levels;
    MainScreen* mainMenu;
    RewardManager* rewards;
};

}  // namespace ww::test
