#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/physics/RaycastHit.h"

namespace ww {

class Collider;
class PhysicsWorld;

/// Queries on the active scene's physics world, for game code (see PhysicsWorld for the details). With no
/// engine or no colliders in the active scene they find nothing.
namespace Physics {

/// The active scene's world, made on first use; null when no engine runs.
PhysicsWorld* activeWorld();

/// The nearest hit along the ray within `maxDistance` metres on the layers of `layerMask`.
std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  uint32_t layerMask = LayerMask::all,
                                  QueryTriggers triggers = QueryTriggers::Ignore);
/// Every hit along the ray, nearest first.
std::vector<RaycastHit> raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                   uint32_t layerMask = LayerMask::all,
                                   QueryTriggers triggers = QueryTriggers::Ignore);
/// The nearest collider met by a sphere of `radius` metres swept along the ray.
std::optional<RaycastHit> sphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                     uint32_t layerMask = LayerMask::all,
                                     QueryTriggers triggers = QueryTriggers::Ignore);
/// Every collider touching or inside the sphere.
std::vector<Collider*> overlapSphere(glm::vec3 center, float radius, uint32_t layerMask = LayerMask::all,
                                     QueryTriggers triggers = QueryTriggers::Ignore);

}  // namespace Physics
}  // namespace ww
