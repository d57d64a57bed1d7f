/*
 * Makes the Bullet cylinder and its eight-sided triangle version, recording the built size for
 * shapeOutdated.
 */
#include "engine/physics/CylinderCollider.h"

#include "engine/physics/ColliderState.h"
#include "engine/physics/ShapeTriangles.h"

namespace ww {

void CylinderCollider::buildShape(ColliderState& state, glm::vec3 scale) {
    m_builtRadius = radius;
    m_builtHeight = height;
    // The larger horizontal scale wins, keeping the cylinder round: radius 0.5 at scale (2, 1, 3)
    // gives 1.5.
    const float r = radius * glm::max(glm::abs(scale.x), glm::abs(scale.z));
    state.shape = std::make_unique<btCylinderShape>(btVector3(r, height * glm::abs(scale.y) * 0.5f, r));
}

void CylinderCollider::localTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const {
    ShapeTriangles::prism(radius, -height * 0.5f, height * 0.5f, 8, vertices, indices);
}

}  // namespace ww
