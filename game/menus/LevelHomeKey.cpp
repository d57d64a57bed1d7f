#include "game/menus/LevelHomeKey.h"

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "game/core/SceneNames.h"
#include "game/menus/LoadingScript.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/MenuManager.h"

namespace {

bool menuSceneBuilt() {
    const ww::SceneManager& scenes = ww::Engine::current().scenes();
    return scenes.activeScene().buildIndex() == SceneNames::kMainMenuIndex && !scenes.isBuilding();
}

/// Owned by the menu root, which outlives the level that starts it.
ww::Routine showOnceMenuSceneBuilt(ww::Ref<IMenuController> menu) {
    co_await ww::waitUntil(menuSceneBuilt);
    if (IMenuController* m = menu.get()) {
        m->Activate();
        m->IsFocus(true);
    }
}

}  // namespace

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
    LoadingScript::Loading_Index = 0;
    menus->LoadScene(std::string(SceneNames::MainMenu));
    if (auto* mainMenu = ww::findObjectOfType<MainMenuController>(true)) {
        menus->TopStack = mainMenu;
        menus->startRoutine(showOnceMenuSceneBuilt(ww::Ref<IMenuController>(mainMenu)));
    }
}
