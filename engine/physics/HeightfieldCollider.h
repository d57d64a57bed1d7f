#pragma once

#include <glm/vec2.hpp>

#include "engine/physics/Collider.h"

namespace ww {

/// Terrain from a grid of heights, the same grid the renderer's terrain mesh takes: (cells + 1)^2
/// heights row by row along +X then +Z, spread over [-size/2, size/2] in X and Z around the collider's
/// centre, each square split along alternating diagonals as the mesh is. Heights are local Y, metres.
/// Contacts on inner edges are smoothed so bodies roll across it without bumps.
class HeightfieldCollider : public Collider {
public:
    /// Squares per side. [Limit: >= 1]
    int cells = 1;
    /// Extent in X and Z, metres. [Limit: each > 0]
    glm::vec2 size{1.0f};
    /// (cells + 1)^2 heights, metres.
    std::vector<float> heights;

protected:
    void buildShape(ColliderState& state, glm::vec3 scale) override;
    bool shapeOutdated() const override;
    void localTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const override;
    bool concave() const override { return true; }

private:
    bool valid() const;

    int m_builtCells = 0;
    glm::vec2 m_builtSize{0.0f};
    size_t m_builtHeights = 0;
};

}  // namespace ww
