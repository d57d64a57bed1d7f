#pragma once

// Internal to engine/physics: the character capsule's queries against ground shapes (heightfields and
// triangle meshes) in closed form.
//
// Sweeping a capsule against a ground shape makes Bullet run an iterative cast on every triangle near
// it, which is most of what a move costs. Moving straight down, only the capsule's bottom sphere can
// meet the ground first, and where a sphere comes to rest on a triangle has a closed form; moving
// sideways, ground lower than the capsule's bottom everywhere under it cannot touch it at all.

#include <functional>
#include <optional>

#include "engine/physics/ColliderState.h"

namespace ww {

/// Whether `shape` is a ground shape these queries handle.
bool isGroundShape(const btCollisionShape& shape);

/// Calls `visit` with each world-space triangle of the ground `object` that overlaps the world box
/// [lo, hi]. [Limit: isGroundShape]
void forEachGroundTriangle(const btCollisionObject& object, glm::vec3 lo, glm::vec3 hi,
                           const std::function<void(glm::vec3, glm::vec3, glm::vec3)>& visit);

/// The highest vertex of the ground triangles overlapping the world box [lo, hi]; -infinity if none.
float groundTop(const btCollisionObject& object, glm::vec3 lo, glm::vec3 hi);

/// Where a sphere moved straight down (or up) first touches the ground.
struct SphereDrop {
    /// How far the sphere's centre falls before touching, metres; 0 when it starts touching.
    float distance = 0.0f;
    /// The contact point and the unit normal there, from the ground towards the sphere's centre.
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

/// The first contact of the sphere of `radius` at world `centre` dropped at most `maxDrop` onto the ground
/// `object`, or none when it falls clear. Triangles the sphere sinks into deeper than `tolerance`
/// (ceilings above it, walls it is inside) are not the ground it lands on and are left out.
std::optional<SphereDrop> dropSphere(const btCollisionObject& object, glm::vec3 centre, float radius,
                                     float maxDrop, float tolerance);
/// The same for a sphere rising straight up into the ground shape's underside (overhangs, ceilings).
std::optional<SphereDrop> raiseSphere(const btCollisionObject& object, glm::vec3 centre, float radius,
                                      float maxRise, float tolerance);

}  // namespace ww
