#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

namespace ww {

class Collider;
class Rigidbody;
class SceneObject;

/// Layer masks for queries: bit n selects layer n.
namespace LayerMask {
/// Every layer.
inline constexpr uint32_t all = 0xffffffffu;
/// The mask of one layer. [Limit: 0-31]
constexpr uint32_t of(int layer) {
    return 1u << layer;
}
}  // namespace LayerMask

/// Whether a query sees trigger colliders. Weapons and sight rays ignore them (the default), so a
/// creature's notice sphere never stops a bullet.
enum class QueryTriggers { Ignore, Collide };

/// The result of a ray or sphere cast. The pointers are valid until the end of the frame; keep a `Ref`
/// to hold on longer.
struct RaycastHit {
    /// World point of impact, metres. For a sphere cast, the point on the surface touched.
    glm::vec3 point{0.0f};
    /// Unit surface normal at the point, facing the caster.
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    /// Distance from the origin along the direction, metres.
    float distance = 0.0f;
    /// The collider hit. Never null in a returned hit.
    Collider* collider = nullptr;

    /// The rigid body moving the collider, or null when it is static.
    Rigidbody* rigidbody() const;
    /// The collider's object.
    SceneObject& object() const;
};

}  // namespace ww
