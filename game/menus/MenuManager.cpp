/*
 * Switches between menu screens and loads scenes, both behind the loading screen. A switch in
 * either direction moves TopStack at once but leaves the next screen's activation to a routine
 * that first waits SwitchMenuDelay, so TopStack can name a screen that is not up yet. Scene loads
 * show the loading screen, wait for the load and hide it again, without touching TopStack.
 */
#include "game/menus/MenuManager.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"

using ww::Log;
using ww::Ref;
using ww::Routine;

void MenuManager::SwitchNextMenu(IMenuController* currentMenu, IMenuController* nextMenu) {
    if (!currentMenu || !nextMenu)
        return;
    // Legality goes by class, not by object: another instance of a listed class is accepted too.
    const bool legal = std::any_of(
        currentMenu->LegalMenus.begin(), currentMenu->LegalMenus.end(),
        [&](const Ref<IMenuController>& m) { return m && IMenuController::SameClass(*m, *nextMenu); });
    if (!legal)
        return;
    Log::info("Switch");
    TopStack = nextMenu;
    // SwitchPreviousMenu follows this link, so a screen reached by a forward switch knows where to
    // return.
    nextMenu->setPreviousMenu(currentMenu);
    currentMenu->IsFocus(false);
    if (!IsSubMenu(nextMenu))
        currentMenu->Deactivate();
    startRoutine(ActivateMenuWithDelay(Ref<IMenuController>(nextMenu)));
}

bool MenuManager::SwitchPreviousMenu(IMenuController* currentMenu) {
    if (!currentMenu)
        return false;
    IMenuController* previous = currentMenu->getPreviousMenu();
    if (!previous)
        return false;
    // Only the class on top may go back. As TopStack moves below, a repeated request during the
    // delay is refused here, unless both screens share a class.
    if (!TopStack || !IMenuController::SameClass(*TopStack, *currentMenu))
        return false;
    TopStack = previous;
    currentMenu->Deactivate();
    currentMenu->IsFocus(false);
    startRoutine(ActivateMenuWithDelay(Ref<IMenuController>(previous)));
    return true;
}

bool MenuManager::IsSubMenu(const IMenuController* next) const {
    return next && std::any_of(SubMenus.begin(), SubMenus.end(), [&](const Ref<IMenuController>& m) {
               return m && IMenuController::SameClass(*m, *next);
           });
}

Routine MenuManager::ActivateMenuWithDelay(Ref<IMenuController> nextMenu) {
    OnSceneLoading();
    // The wait uses real time because a paused level has a time scale of 0, at which scaled time
    // stands still.
    co_await ww::waitRealtime(SwitchMenuDelay);
    if (IMenuController* menu = nextMenu.get()) {
        menu->Activate();
        menu->IsFocus(true);
    }
    OnSceneLoaded();
}

void MenuManager::LoadScene(std::string levelName) {
    startRoutine(LoadAsyncScene(std::move(levelName)));
}

void MenuManager::LoadScene(int levelNo) {
    startRoutine(LoadAsyncScene(levelNo));
}

Routine MenuManager::LoadAsyncScene(std::string levelName) {
    OnSceneLoading();
    // This is a plain function, not a coroutine, so the loading screen is up and the load
    // requested before the returned routine waits.
    return ShowUntilLoaded(ww::Engine::current().scenes().loadSceneAsync(levelName), 0.0f);
}

Routine MenuManager::LoadAsyncScene(int levelNo) {
    OnSceneLoading();
    return ShowUntilLoaded(ww::Engine::current().scenes().loadSceneAsync(levelNo), 1.7f);
}

Routine MenuManager::ShowUntilLoaded(std::shared_ptr<ww::SceneLoad> load, float extraSeconds) {
    auto loaded = [load] { return load->isDone(); };
    co_await ww::waitUntil(loaded);
    if (extraSeconds > 0.0f)
        co_await ww::waitRealtime(extraSeconds);
    OnSceneLoaded();
}

void MenuManager::OnSceneLoading() {
    if (LoadingScreen)
        LoadingScreen->Activate();
}

void MenuManager::OnSceneLoaded() {
    if (LoadingScreen)
        LoadingScreen->Deactivate();
}

void MenuManager::OnInitialize() {
    if (TopStack)
        TopStack->Activate();
}
