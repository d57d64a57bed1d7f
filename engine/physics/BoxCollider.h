#pragma once

#include "engine/physics/Collider.h"

namespace ww {

/// A box collider: crates, walls, rocks, the hunting stand.
class BoxCollider : public Collider {
public:
    /// Full edge lengths along the object's local axes, metres. [Limit: each > 0]
    glm::vec3 size{1.0f};

protected:
    void buildShape(ColliderState& state, glm::vec3 scale) override;
    bool shapeOutdated() const override { return size != m_builtSize; }
    void localTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const override;

private:
    glm::vec3 m_builtSize{0.0f};
};

}  // namespace ww
