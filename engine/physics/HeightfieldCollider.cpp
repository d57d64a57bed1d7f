#include "engine/physics/HeightfieldCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/GridEdgeInfo.h"
#include "engine/platform/Log.h"

namespace ww {

bool HeightfieldCollider::valid() const {
    return cells >= 1 && size.x > 0.0f && size.y > 0.0f &&
           heights.size() == size_t(cells + 1) * size_t(cells + 1);
}

bool HeightfieldCollider::shapeOutdated() const {
    return cells != m_builtCells || size != m_builtSize || heights.size() != m_builtHeights;
}

void HeightfieldCollider::buildShape(ColliderState& state, glm::vec3 scale) {
    m_builtCells = cells;
    m_builtSize = size;
    m_builtHeights = heights.size();
    if (!valid()) {
        Log::error(
            "HeightfieldCollider on \"{}\": {} heights for {} cells over {} x {} m; give (cells + 1)^2 "
            "heights "
            "and a positive size",
            sceneObject().name(), heights.size(), cells, size.x, size.y);
        state.shape = std::make_unique<btEmptyShape>();
        return;
    }
    // Bullet reads the heights in place, so the state keeps its own copy.
    state.heights = heights;
    state.gridCells = cells;
    const auto [lo, hi] = std::minmax_element(state.heights.begin(), state.heights.end());
    auto field = std::make_unique<btHeightfieldTerrainShape>(cells + 1, cells + 1, state.heights.data(), *lo,
                                                             *hi, 1, false);
    // Diamond subdivision splits the squares along the same alternating diagonals as the terrain mesh.
    field->setUseDiamondSubdivision(true);
    field->setLocalScaling(
        btVector3(size.x / float(cells) * scale.x, scale.y, size.y / float(cells) * scale.z));
    field->buildAccelerator();
    state.edgeInfo = std::make_unique<btTriangleInfoMap>();
    buildGridEdgeInfo(*field, cells, *state.edgeInfo);
    // Bullet centres the field on its height range; the grid's own origin is at height 0.
    state.shapeOffset = glm::vec3(0.0f, (*lo + *hi) * 0.5f, 0.0f);
    state.shape = std::move(field);
}

void HeightfieldCollider::localTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const {
    if (!valid())
        return;
    const int base = int(vertices.size());
    const int n = cells + 1;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x)
            vertices.emplace_back((float(x) / float(cells) - 0.5f) * size.x, heights[size_t(z) * n + x],
                                  (float(z) / float(cells) - 0.5f) * size.y);
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            const int a = base + z * n + x, b = a + n, c = a + n + 1, d = a + 1;
            // Counter-clockwise seen from above, along the same diagonals as the terrain mesh.
            if ((x + z) % 2 == 0)
                indices.insert(indices.end(), {a, b, c, a, c, d});
            else
                indices.insert(indices.end(), {a, b, d, b, c, d});
        }
}

}  // namespace ww
