/*
 * Gives screens their default behaviour: showing and hiding act on the scene object, while moves
 * forward and back hand `this` to the menu manager, which does the switching.
 */
#include "game/menus/IMenuController.h"

#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"
#include "game/menus/MenuManager.h"

void IMenuController::setPreviousMenu(IMenuController* prevMenu) {
    previousMenu = prevMenu;
}

IMenuController* IMenuController::getPreviousMenu() {
    return previousMenu.get();
}

void IMenuController::Activate() {
    sceneObject().setActive(true);
}

void IMenuController::Deactivate() {
    sceneObject().setActive(false);
}

void IMenuController::SwitchNextMenu(IMenuController* nextMenu) {
    MenuManager::Instance()->SwitchNextMenu(this, nextMenu);
}

void IMenuController::SwitchPreviousMenu() {
    MenuManager::Instance()->SwitchPreviousMenu(this);
}

void IMenuController::IsFocus(bool) {}

void IMenuController::onUpdate() {
    if (ww::Engine::current().input().backKeyDown())
        SwitchPreviousMenu();
}

// Compares the dynamic types, so two instances of one class match, but a subclass does not match
// its base.
bool IMenuController::SameClass(const IMenuController& a, const IMenuController& b) {
    return typeid(a) == typeid(b);
}
