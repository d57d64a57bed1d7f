/*
 * Runs the manager's static sign-in steps once, on the first enable, needing no manager instance.
 */
#include "game/services/gpgcopyfiles.h"

#include "game/services/GPGManager.h"

void gpgcopyfiles::GPGSignIn() {
    GPGManager::signInToPlatform();
}

void gpgcopyfiles::onEnable() {
    if (m_started)
        return;
    m_started = true;
    GPGSignIn();
}
