#pragma once

#include "engine/physics/Collider.h"

namespace ww {

/// An upright capsule collider (along the object's local Y): limbs, bodies, trunks.
class CapsuleCollider : public Collider {
public:
    /// Radius of the rounded ends, metres. [Limit: > 0]
    float radius = 0.5f;
    /// Total height including both ends, metres; below 2 x radius the capsule is a sphere.
    float height = 2.0f;

protected:
    void buildShape(ColliderState& state, glm::vec3 scale) override;
    bool shapeOutdated() const override { return radius != m_builtRadius || height != m_builtHeight; }
    void localTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const override;

private:
    float m_builtRadius = 0.0f;
    float m_builtHeight = 0.0f;
};

}  // namespace ww
