#pragma once

#include "engine/core/Component.h"

/// The level master of a hunting level. For now it holds only the control flags that the HUD's buttons set
/// and the weapons read; placing the hunter, spawning the animals, the clock and the level's end are still
/// to come.
class GameMaster : public ww::Component {
public:
    /// Held fire button.
    static bool isFiring;
    /// Zoom, toggled by the zoom button; the bow aims and the spinning-barrel gun spins up while it is set.
    static bool isZooming;
    /// Held reload button.
    static bool isReloading;
};
