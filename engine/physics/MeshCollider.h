#pragma once

#include "engine/physics/Collider.h"

namespace ww {

/// A static triangle mesh collider: ground meshes, rocks, buildings. It never moves as a dynamic body
/// (a rigid body on its object is made kinematic); it may be moved by game code. Contacts on its inner
/// edges are smoothed so bodies slide across it without bumps.
class MeshCollider : public Collider {
public:
    /// Vertices in the object's local space, metres.
    std::vector<glm::vec3> vertices;
    /// Three indices into `vertices` per triangle, counter-clockwise seen from the front.
    std::vector<int> indices;

protected:
    void buildShape(ColliderState& state, glm::vec3 scale) override;
    bool shapeOutdated() const override;
    void localTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const override;
    bool concave() const override { return true; }

private:
    /// Whether the indices make whole triangles of existing vertices.
    bool valid() const;

    size_t m_builtVertices = 0;
    size_t m_builtIndices = 0;
};

}  // namespace ww
