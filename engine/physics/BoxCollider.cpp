/*
 * Gives Bullet the half extents it expects, with mirrored scales made positive, while the
 * triangles stay unscaled.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/ColliderState.h"
#include "engine/physics/ShapeTriangles.h"

namespace ww {

void BoxCollider::buildShape(ColliderState& state, glm::vec3 scale) {
    // Stored without scale, because shapeOutdated compares it with size.
    m_builtSize = size;
    state.shape = std::make_unique<btBoxShape>(toBt(glm::abs(size * scale) * 0.5f));
}

void BoxCollider::localTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const {
    ShapeTriangles::box(size * 0.5f, vertices, indices);
}

}  // namespace ww
