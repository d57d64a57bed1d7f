#pragma once

#include "game/player/ArrowLauncher.h"

/// The crossbow (slot 1): fires with or without aiming; the crosshair shows while it is not aimed.
class crossbow : public ArrowLauncher {
protected:
    void onReady() override;
    void onRefilled() override;
    bool crosshairShown() const override { return weaponnextfield != weaponaimFOV; }
};
