#pragma once

#include "engine/core/Component.h"

/// The way home from a forest until the level's pause screen is built: the back key (Escape, the Android
/// back button) loads the main menu behind the loading screen, and the main-menu screen comes back on top
/// once the menu scene (its 3D clearing with it) is built.
class LevelHomeKey : public ww::Component {
public:
    /// Watches the back key.
    void onUpdate() override;
    /// Leaves the level for the main menu. Does nothing (with a warning) without a menu root.
    static void GoHome();
};
