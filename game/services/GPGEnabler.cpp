/*
 * Shows or hides the menu's sign-in button: the first enable decides from the stored flag, and
 * later updates hide the button once the manager reports a signed-in player.
 */
#include "game/services/GPGEnabler.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"
#include "game/services/GPGManager.h"

void GPGEnabler::signinbtn_click() {
    if (GPGManager* manager = GPGManager::Instance())
        manager->GPGSignIn();
}

void GPGEnabler::onEnable() {
    // Later enables change nothing, so a button already hidden is not shown again.
    if (m_started)
        return;
    m_started = true;
    const bool signedInBefore = ww::Engine::current().settings().getInt(GPGManager::kLoggedInKey) == 1;
    if (signedInBefore)
        signinbtn_click();
    showButton(!signedInBefore);
}

void GPGEnabler::onUpdate() {
    // A sign-in that worked (from the button or the start) takes the button away at once.
    const GPGManager* manager = GPGManager::Instance();
    if (signin_btn && signin_btn->activeSelf() && manager && manager->signedIn())
        showButton(false);
}

void GPGEnabler::showButton(bool shown) {
    if (signin_btn)
        signin_btn->setActive(shown);
}
