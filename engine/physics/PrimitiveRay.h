#pragma once

// Internal to engine/physics: exact ray tests against boxes, spheres, capsules and cylinders.
//
// Bullet tests rays against every convex shape with a general iterative cast; on a forest of trunks
// that is most of a ray's cost. These closed forms give the same surfaces (Bullet's shapes carry their
// margin inside the sizes used here) in a fraction of the time.

#include <optional>

#include "engine/physics/ColliderState.h"

namespace ww {

struct PrimitiveRayHit {
    /// Fraction of the way from `from` to `to`.
    float fraction;
    /// Unit normal in the shape's space.
    glm::vec3 normal;
};

/// Whether `rayPrimitive` handles this shape.
bool hasPrimitiveRay(const btCollisionShape& shape);

/// Where the segment from `from` to `to` (both in the shape's space) first enters the shape, if it does.
/// A segment that starts inside the shape does not hit it. [Limit: hasPrimitiveRay(shape)]
std::optional<PrimitiveRayHit> rayPrimitive(const btCollisionShape& shape, glm::vec3 from, glm::vec3 to);

}  // namespace ww
