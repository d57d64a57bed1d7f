#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"
#include "game/core/Singleton.h"
#include "game/menus/IMenuController.h"

/// The persistent menu root: every screen lives under it, exactly one is on top, and every switch shows the
/// loading screen for `SwitchMenuDelay` real seconds before the next screen appears. It also loads scenes
/// asynchronously behind the loading screen. All timed steps are routines owned by this component, so they
/// keep running when the screen that started them is hidden.
class MenuManager : public Singleton<MenuManager> {
public:
    /// Every screen under the root (informational).
    std::vector<ww::Ref<IMenuController>> MenuControllers;
    /// Screens that open over the current one: a switch to one of their classes leaves the current screen up.
    std::vector<ww::Ref<IMenuController>> SubMenus;
    /// The loading screen, shown during every switch delay and scene load.
    ww::Ref<IMenuController> LoadingScreen;
    /// Real seconds the loading screen stays up before the next screen is shown.
    float SwitchMenuDelay = 1.0f;
    /// The screen currently on top.
    ww::Ref<IMenuController> TopStack;

    /// Forward switch: allowed only to a class in `currentMenu.LegalMenus`; otherwise nothing happens.
    void SwitchNextMenu(IMenuController* currentMenu, IMenuController* nextMenu);
    /// Back switch to `currentMenu`'s predecessor; true if it happened.
    bool SwitchPreviousMenu(IMenuController* currentMenu);
    /// Whether `next` is of a class listed in `SubMenus`.
    bool IsSubMenu(const IMenuController* next) const;
    /// Shows the loading screen, waits `SwitchMenuDelay` real seconds, shows `nextMenu`, hides the loading
    /// screen.
    ww::Routine ActivateMenuWithDelay(ww::Ref<IMenuController> nextMenu);
    /// Starts an asynchronous load behind the loading screen.
    void LoadScene(std::string levelName);
    void LoadScene(int levelNo);
    ww::Routine LoadAsyncScene(std::string levelName);
    /// As by name, and the loading screen stays up 1.7 real seconds longer.
    ww::Routine LoadAsyncScene(int levelNo);
    void OnSceneLoading();
    void OnSceneLoaded();
    void OnInitialize();

private:
    /// Keeps the loading screen up until `load` is done and `extraSeconds` of real time more have passed.
    ww::Routine ShowUntilLoaded(std::shared_ptr<ww::SceneLoad> load, float extraSeconds);
};
