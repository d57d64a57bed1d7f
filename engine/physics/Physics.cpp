/*
 * Forwards each query to the physics world of the active scene, looked up afresh on every call so
 * that results follow a scene change. Without an engine the lookup gives null, and the query
 * returns an empty optional or vector.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"

namespace ww::Physics {

PhysicsWorld* activeWorld() {
    if (!Engine::exists())
        return nullptr;
    // The world belongs to one scene, so a pointer kept across a scene change would not follow it.
    return &Engine::current().scenes().activeScene().service<PhysicsWorld>();
}

std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  uint32_t layerMask, QueryTriggers triggers) {
    PhysicsWorld* w = activeWorld();
    return w ? w->raycast(origin, direction, maxDistance, layerMask, triggers) : std::nullopt;
}

std::vector<RaycastHit> raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                   uint32_t layerMask, QueryTriggers triggers) {
    PhysicsWorld* w = activeWorld();
    // The empty vector is spelled out because a bare {} cannot be an operand of the conditional.
    return w ? w->raycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

std::optional<RaycastHit> sphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                     uint32_t layerMask, QueryTriggers triggers) {
    PhysicsWorld* w = activeWorld();
    return w ? w->sphereCast(origin, radius, direction, maxDistance, layerMask, triggers) : std::nullopt;
}

std::vector<Collider*> overlapSphere(glm::vec3 center, float radius, uint32_t layerMask,
                                     QueryTriggers triggers) {
    PhysicsWorld* w = activeWorld();
    return w ? w->overlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

}  // namespace ww::Physics
