#pragma once

// Internal to engine/physics: which Bullet objects a query or a capsule sweep may hit.

#include <cstdint>

#include "engine/physics/ColliderState.h"
#include "engine/physics/RaycastHit.h"

namespace ww {

/// Accepts colliders on the layers of `mask`, triggers only when asked, never the `exclude` object.
struct QueryFilter {
    uint32_t mask = LayerMask::all;
    bool triggers = false;
    const btCollisionObject* exclude = nullptr;

    bool accepts(const btCollisionObject* o) const {
        const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
        if (!proxy || !(uint32_t(proxy->m_collisionFilterGroup) & mask))
            return false;
        if (o == exclude || !colliderOf(o))
            return false;
        return triggers || kindOf(o) != BodyKind::Trigger;
    }
    bool accepts(const btBroadphaseProxy* proxy) const {
        return accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
};

/// One ray hit: the object, world point and normal, and the fraction of the ray's length.
struct RayResult {
    const btCollisionObject* object = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float fraction = 1.0f;
};

}  // namespace ww
