/*
 * Answers ground height queries from triangles sorted into square cells on the XZ plane. build
 * filters the triangles, sizes the grid to fit those kept and lists in each cell the triangles
 * whose bounding rectangle touches it. height then looks at a single cell, which is enough because
 * a triangle is listed in every cell it could cover. build must finish before height is called,
 * and each build replaces the previous grid.
 */
#include "engine/nav/SurfaceGrid.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <glm/geometric.hpp>

namespace ww {

void SurfaceGrid::build(const std::vector<float>& vertices, const std::vector<int>& indices, float minNormalY,
                        float cellSize) {
    assert(cellSize > 0.0f);
    m_cellSize = cellSize;
    m_vertices.clear();
    m_triangles.clear();
    // All vertices are kept, even those of dropped triangles, so the caller's indices stay valid.
    for (size_t i = 0; i + 2 < vertices.size(); i += 3)
        m_vertices.push_back({vertices[i], vertices[i + 1], vertices[i + 2]});
    float minX = INFINITY, minZ = INFINITY, maxX = -INFINITY, maxZ = -INFINITY;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const glm::vec3 a = m_vertices[indices[t]], b = m_vertices[indices[t + 1]],
                        c = m_vertices[indices[t + 2]];
        const glm::vec3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        // The zero-length test comes first to keep degenerate triangles out of the division.
        // Winding matters: a triangle wound the other way has its normal pointing down.
        if (len <= 0.0f || n.y / len < minNormalY)
            continue;
        m_triangles.insert(m_triangles.end(), {indices[t], indices[t + 1], indices[t + 2]});
        for (glm::vec3 v : {a, b, c}) {
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minZ = std::min(minZ, v.z), maxZ = std::max(maxZ, v.z);
        }
    }
    if (m_triangles.empty()) {
        // A zero width and depth make height return none before it reads any cell.
        m_width = m_depth = 0;
        return;
    }
    m_originX = minX;
    m_originZ = minZ;
    // The extra cell holds the far edge: a 10 m span with 2 m cells gives 6, and a vertex at
    // exactly 10 m falls in cell 5.
    m_width = static_cast<int>((maxX - minX) / cellSize) + 1;
    m_depth = static_cast<int>((maxZ - minZ) / cellSize) + 1;
    // Two passes over the triangles' cell ranges: count, then fill (a compressed row layout).
    auto forCells = [&](size_t t, auto&& visit) {
        const glm::vec3 a = m_vertices[m_triangles[t]], b = m_vertices[m_triangles[t + 1]],
                        c = m_vertices[m_triangles[t + 2]];
        const int x0 = static_cast<int>((std::min({a.x, b.x, c.x}) - m_originX) / cellSize);
        const int x1 = static_cast<int>((std::max({a.x, b.x, c.x}) - m_originX) / cellSize);
        const int z0 = static_cast<int>((std::min({a.z, b.z, c.z}) - m_originZ) / cellSize);
        const int z1 = static_cast<int>((std::max({a.z, b.z, c.z}) - m_originZ) / cellSize);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                visit(z * m_width + x);
    };
    // Counts are stored one place late so that the running sum turns them into starts: counts 2,
    // 0, 3 become 0, 2, 2, 5, and the last entry is the total.
    m_cellStart.assign(static_cast<size_t>(m_width) * m_depth + 1, 0);
    for (size_t t = 0; t < m_triangles.size(); t += 3)
        forCells(t, [&](int cell) { ++m_cellStart[cell + 1]; });
    for (size_t i = 1; i < m_cellStart.size(); ++i)
        m_cellStart[i] += m_cellStart[i - 1];
    m_cellTriangles.assign(m_cellStart.back(), 0);
    // A moving copy of the starts, so m_cellStart itself stays intact for height.
    std::vector<int> fill(m_cellStart.begin(), m_cellStart.end() - 1);
    for (size_t t = 0; t < m_triangles.size(); t += 3)
        forCells(t, [&](int cell) { m_cellTriangles[fill[cell]++] = static_cast<int>(t); });
}

std::optional<float> SurfaceGrid::height(glm::vec3 p, float below, float above) const {
    // floor, not a plain cast, which would round -0.5 up to 0 and accept a point just outside the
    // grid.
    const int x = static_cast<int>(std::floor((p.x - m_originX) / m_cellSize));
    const int z = static_cast<int>(std::floor((p.z - m_originZ) / m_cellSize));
    if (x < 0 || z < 0 || x >= m_width || z >= m_depth)
        return std::nullopt;
    std::optional<float> best;
    const int cell = z * m_width + x;
    for (int k = m_cellStart[cell]; k < m_cellStart[cell + 1]; ++k) {
        const int t = m_cellTriangles[k];
        const glm::vec3 a = m_vertices[m_triangles[t]], b = m_vertices[m_triangles[t + 1]],
                        c = m_vertices[m_triangles[t + 2]];
        // Barycentric coordinates of p in the triangle's horizontal projection.
        const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
        // Seen from above, a vertical triangle has no area and would divide by zero.
        if (std::abs(d) < 1e-12f)
            continue;
        const float u = ((b.z - c.z) * (p.x - c.x) + (c.x - b.x) * (p.z - c.z)) / d;
        const float v = ((c.z - a.z) * (p.x - c.x) + (a.x - c.x) * (p.z - c.z)) / d;
        // The small tolerance stops a point on an edge shared by two triangles from being missed
        // by both.
        constexpr float eps = -1e-5f;
        if (u < eps || v < eps || u + v > 1.0f - eps)
            continue;
        const float y = u * a.y + v * b.y + (1.0f - u - v) * c.y;
        if (y < p.y - below || y > p.y + above)
            continue;
        // With p.y at 1 and surfaces at 0.8 and 3.5 both in range, 0.8 wins, being 0.2 away rather
        // than 2.5.
        if (!best || std::abs(y - p.y) < std::abs(*best - p.y))
            best = y;
    }
    return best;
}

}  // namespace ww
