#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace ww {

/// The walkable triangles a navigation mesh was baked from, bucketed on a horizontal grid, for the exact
/// ground height under a point. The baked mesh itself floats up to a few cell heights above the ground
/// (voxel tops and height-detail error), which shows on animals' feet; this puts them back on it.
class SurfaceGrid {
public:
    /// Keeps the triangles whose normal has an upward part of at least `minNormalY`, bucketed in cells
    /// of `cellSize` metres. [Limit: cellSize > 0]
    void build(const std::vector<float>& vertices, const std::vector<int>& indices, float minNormalY,
               float cellSize = 2.0f);
    /// The height of the surface straight below or above `p` that lies nearest `p.y` within
    /// [p.y - below, p.y + above], or none.
    std::optional<float> height(glm::vec3 p, float below, float above) const;

private:
    std::vector<glm::vec3> m_vertices;
    std::vector<int> m_triangles;  // three vertex indices per kept triangle
    std::vector<int> m_cellStart;  // per cell, where its triangle list starts in m_cellTriangles
    std::vector<int> m_cellTriangles;
    float m_cellSize = 2.0f;
    float m_originX = 0.0f, m_originZ = 0.0f;
    int m_width = 0, m_depth = 0;
};

}  // namespace ww
