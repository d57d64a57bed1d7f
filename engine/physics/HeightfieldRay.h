#pragma once

// Internal to engine/physics: rays, height bounds and sphere drops on heightfield colliders.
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
/// The highest point of the heightfield `object` over the world rectangle [lo, hi] in X and Z, or none
/// when the rectangle misses the grid. Only for fields that are not rotated (terrain); none otherwise.
std::optional<float> heightfieldTop(const btCollisionObject& object, const std::vector<float>& heights,
                                    int cells, float mid, glm::vec2 lo, glm::vec2 hi);

/// Where a sphere dropped straight down first touches a heightfield.
struct SphereDrop {
    /// How far the sphere's centre falls before touching, metres; 0 when it starts touching.
    float distance = 0.0f;
    /// The contact point and the unit normal there, from the terrain towards the sphere's centre.
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

/// How the sphere of `radius` at world `centre` meets the heightfield `object` when it drops at most
/// `maxDrop`: `out` holds the contact, or nothing when it falls clear. False when the field is rotated
/// (the caller must ask Bullet instead).
bool dropSphereOnHeightfield(const btCollisionObject& object, const std::vector<float>& heights, int cells,
                             float mid, glm::vec3 centre, float radius, float maxDrop,
                             std::optional<SphereDrop>& out);

std::optional<RayResult> rayHeightfield(const btCollisionObject& object, const std::vector<float>& heights,
                                        int cells, float mid, glm::vec3 from, glm::vec3 to);

}  // namespace ww
