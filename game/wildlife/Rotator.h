#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

/// Spins its object (a weather vane) about its own axes by a fixed amount every frame. The rate is per
/// frame, not per second, and it keeps turning while the game is paused.
class Rotator : public ww::Component {
public:
    /// Weights of the rotation about the x, y and z axes.
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    /// Degrees per frame per unit of `direction`.
    float speed = 1.0f;

    void onUpdate() override;
};
