#pragma once

// Internal to engine/physics: rays against heightfield colliders.
//
// Bullet's own heightfield ray test splits the grid's squares along the opposite diagonals from its
// contact and sweep tests when the squares alternate (measured on Bullet 3.24), so a bullet would hit a
// different surface from the one animals walk on and the renderer draws. Rays are traced on the grid
// here instead, along the same diagonals as the terrain mesh.

#include <optional>
#include <vector>

#include "engine/physics/QueryFilter.h"

namespace ww {

/// The first point where the ray from `from` to `to` (world) meets the heightfield `object`, whose shape
/// was built from `heights` on a square grid of `cells` per side centred at `mid` height.
std::optional<RayResult> rayHeightfield(const btCollisionObject& object, const std::vector<float>& heights,
                                        int cells, float mid, glm::vec3 from, glm::vec3 to);

}  // namespace ww
