/*
 * Turns the radius into a Bullet sphere, noting the value used so shapeOutdated can spot later
 * changes.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/ColliderState.h"
#include "engine/physics/ShapeTriangles.h"

namespace ww {

namespace {
float largest(glm::vec3 s) {
    // Absolute values let a mirrored scale work: (-2, 1, 1) gives 2.
    return glm::max(glm::abs(s.x), glm::max(glm::abs(s.y), glm::abs(s.z)));
}
}  // namespace

void SphereCollider::buildShape(ColliderState& state, glm::vec3 scale) {
    m_builtRadius = radius;
    state.shape = std::make_unique<btSphereShape>(radius * largest(scale));
}

void SphereCollider::localTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const {
    ShapeTriangles::prism(radius, -radius, radius, 8, vertices, indices);
}

}  // namespace ww
