#pragma once

#include "engine/core/Component.h"

/// Fills the starting weapon's magazine by its upgrade level when the level starts: from the engine's
/// settings store, "CurrentWeapon" picks the slot and "Gun1Bullet".."Gun4Bullet" its level. Slot 0 gets one
/// arrow for levels 0 to 5; slots 1 to 3 get 3, 5, 8, 10, 12 or 15 rounds for levels 0 to 5. Any other
/// level or slot leaves the weapon as it is.
class ManageBullets : public ww::Component {
public:
    void onEnable() override;

    /// Rounds in the magazine of slot `slot` at upgrade level `level`, or -1 to leave the weapon's own.
    static int magazineFor(int slot, int level);
};
