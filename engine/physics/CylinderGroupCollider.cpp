#include "engine/physics/CylinderGroupCollider.h"

#include <algorithm>
#include <utility>

#include "engine/physics/ColliderState.h"
#include "engine/physics/ShapeTriangles.h"

namespace ww {

void CylinderGroupCollider::buildShape(ColliderState& state, glm::vec3 scale) {
    m_built = cylinders.size();
    if (cylinders.empty()) {
        // Nothing to stand in the way, but the collider still has a body.
        state.shape = std::make_unique<btEmptyShape>();
        return;
    }
    const float across = glm::max(glm::abs(scale.x), glm::abs(scale.z));
    auto halfExtents = [&](const Cylinder& c) {
        const float r = c.radius * across;
        return std::make_pair(r, c.height * glm::abs(scale.y) * 0.5f);
    };
    // One shape for each size; the sizes sorted so each cylinder finds its own by bisection. The shapes
    // are reserved at once: the compound points into them.
    std::vector<std::pair<float, float>> sizes;
    sizes.reserve(cylinders.size());
    for (const Cylinder& c : cylinders)
        sizes.push_back(halfExtents(c));
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    state.cylinders.clear();
    state.cylinders.reserve(sizes.size());
    for (auto [r, h] : sizes)
        state.cylinders.emplace_back(btVector3(r, h, r));

    auto compound = std::make_unique<btCompoundShape>(false, int(cylinders.size()));
    for (const Cylinder& c : cylinders) {
        const size_t i = size_t(std::lower_bound(sizes.begin(), sizes.end(), halfExtents(c)) - sizes.begin());
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), toBt(c.center * scale)),
                                &state.cylinders[i]);
    }
    state.shape = std::move(compound);
}

void CylinderGroupCollider::localTriangles(std::vector<glm::vec3>& vertices,
                                           std::vector<int>& indices) const {
    for (const Cylinder& c : cylinders) {
        const size_t first = vertices.size();
        ShapeTriangles::prism(c.radius, -c.height * 0.5f, c.height * 0.5f, 8, vertices, indices);
        for (size_t i = first; i < vertices.size(); ++i)
            vertices[i] += c.center;
    }
}

}  // namespace ww
