#pragma once

#include "engine/physics/Collider.h"

namespace ww {

/// An upright cylinder collider (along the object's local Y), centred on its centre: tree trunks, posts.
class CylinderCollider : public Collider {
public:
    /// Radius in metres. [Limit: > 0]
    float radius = 0.5f;
    /// Height in metres. [Limit: > 0]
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
