#include "game/menus/LevelExits.h"

#include <functional>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"
#include "game/menus/LoadingScript.h"
#include "game/menus/MenuManager.h"

namespace {

/// Owned by the menu root; the frame holds copies of what it needs.
ww::Routine showWhenBuilt(ww::Ref<IMenuController> screen, int buildIndex) {
    // The load asked for this frame replaces the scene at its end; a restart's scene has the same index.
    co_await ww::nextFrame();
    std::function<bool()> built = [buildIndex] {
        const ww::SceneManager& scenes = ww::Engine::current().scenes();
        return scenes.activeScene().buildIndex() == buildIndex && !scenes.isBuilding();
    };
    co_await ww::waitUntil(built);
    if (IMenuController* s = screen.get()) {
        s->Activate();
        s->IsFocus(true);
    }
}

}  // namespace

void LevelExits::loadMainMenu() {
    LoadingScript::Loading_Index = 0;
    if (MenuManager* menus = MenuManager::Instance()) {
        menus->LoadScene(std::string(SceneNames::MainMenu));
        menus->SwitchMenuDelay = 4.0f;
    }
}

void LevelExits::reloadForest() {
    LoadingScript::Loading_Index = 0;
    const int env = DataCentre::EnvID;
    if (MenuManager* menus = MenuManager::Instance(); menus && env >= 1 && env <= SceneNames::kForests)
        menus->LoadScene(SceneNames::forestIndex(env));
}

void LevelExits::showOnceBuilt(IMenuController& screen, int buildIndex) {
    MenuManager* menus = MenuManager::Instance();
    if (!menus)
        return;
    menus->TopStack = &screen;
    menus->startRoutine(showWhenBuilt(ww::Ref<IMenuController>(screen), buildIndex));
}
