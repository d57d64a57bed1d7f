#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"

/// The level master of a hunting level. For now it holds the control flags that the HUD's buttons set
/// and the weapons read, the animals' patrol points and the protected-kill flag; placing the hunter,
/// spawning the animals, the clock and the level's end are still to come.
class GameMaster : public ww::Component {
public:
    /// Held fire button.
    static bool isFiring;
    /// Zoom, toggled by the zoom button; the bow aims and the spinning-barrel gun spins up while it is set.
    static bool isZooming;
    /// Held reload button.
    static bool isReloading;

    /// The patrol points of the level's animals.
    std::vector<glm::vec3> wayPoints;
    /// Set when a protected animal dies; fails the level.
    bool isGAmeOver = false;
};
