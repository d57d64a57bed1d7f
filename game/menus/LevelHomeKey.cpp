/*
 * Makes the back key leave for the main menu, loading its scene and then bringing up its screen.
 */
#include "game/menus/LevelHomeKey.h"

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "game/core/SceneNames.h"
#include "game/menus/LevelExits.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/MenuManager.h"

void LevelHomeKey::onUpdate() {
    if (ww::Engine::current().input().backKeyDown())
        GoHome();
}

void LevelHomeKey::GoHome() {
    MenuManager* menus = MenuManager::Instance();
    if (!menus) {
        ww::Log::warning("LevelHomeKey: no menu root to go home to; start the game from the boot scene");
        return;
    }
    // The load is requested first, because `showOnceBuilt` waits for a scene loaded from this
    // frame on.
    LevelExits::loadMainMenu();
    if (auto* mainMenu = ww::findObjectOfType<MainMenuController>(true))
        LevelExits::showOnceBuilt(*mainMenu, SceneNames::kMainMenuIndex);
}
