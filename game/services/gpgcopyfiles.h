#pragma once

#include "engine/core/Component.h"

/// Signs the player in to the game-services platform when first enabled, on its own, without the manager.
class gpgcopyfiles : public ww::Component {
public:
    /// The manager's sign-in steps.
    void GPGSignIn();

    void onEnable() override;

private:
    bool m_started = false;
};
