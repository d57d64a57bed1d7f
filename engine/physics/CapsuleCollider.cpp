/*
 * Builds an upright Bullet capsule, and a prism that approximates it as unscaled triangles.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/ColliderState.h"
#include "engine/physics/ShapeTriangles.h"

namespace ww {

void CapsuleCollider::buildShape(ColliderState& state, glm::vec3 scale) {
    m_builtRadius = radius;
    m_builtHeight = height;
    const float r = radius * glm::max(glm::abs(scale.x), glm::abs(scale.z));
    const float h = height * glm::abs(scale.y);
    // Bullet takes the height between the end spheres' centres: radius 0.5 and height 2 give 1,
    // while height 0.8 gives 0, a sphere.
    state.shape = std::make_unique<btCapsuleShape>(r, glm::max(h - 2.0f * r, 0.0f));
}

void CapsuleCollider::localTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const {
    const float half = glm::max(height * 0.5f, radius);
    ShapeTriangles::prism(radius, -half, half, 8, vertices, indices);
}

}  // namespace ww
