#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace ww {

/// Many upright cylinders (along the object's local Y) as one collider: a stand of tree trunks, a row of
/// posts. Each cylinder stops, is hit by rays and is baked into the navigation mesh exactly as a
/// `CylinderCollider` of the same size at the same place would be; the whole group is one object for
/// events, queries and tags. Cylinders of the same size share one shape.
///
/// Meant for static scenery: a thousand trunks as a few groups cost a few objects where single colliders
/// cost one object, collider and broadphase entry each.
class CylinderGroupCollider : public Collider {
public:
    struct Cylinder {
        /// The cylinder's middle in the object's local space, metres.
        glm::vec3 center{0.0f};
        /// Radius in metres. [Limit: > 0]
        float radius = 0.5f;
        /// Height in metres. [Limit: > 0]
        float height = 2.0f;
    };
    /// The cylinders, each around `center` plus its own middle. Changing their number is picked up at the
    /// next step or query; after changing one in place call `refreshShape`.
    std::vector<Cylinder> cylinders;

protected:
    void buildShape(ColliderState& state, glm::vec3 scale) override;
    bool shapeOutdated() const override { return cylinders.size() != m_built; }
    void localTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const override;

private:
    size_t m_built = 0;
};

}  // namespace ww
