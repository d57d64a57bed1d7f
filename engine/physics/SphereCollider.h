#pragma once

#include "engine/physics/Collider.h"

namespace ww {

/// A sphere collider: grenades, heads, and the trigger spheres through which animals notice the hunter.
/// Under a non-uniform scale the largest axis scales the radius.
class SphereCollider : public Collider {
public:
    /// Radius in metres. [Limit: > 0]
    float radius = 0.5f;

protected:
    void buildShape(ColliderState& state, glm::vec3 scale) override;
    bool shapeOutdated() const override { return radius != m_builtRadius; }
    void localTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const override;

private:
    float m_builtRadius = 0.0f;
};

}  // namespace ww
