#pragma once

// Internal to engine/physics: triangles of simple shapes for Collider::collectTriangles.

#include <glm/vec3.hpp>
#include <vector>

namespace ww::ShapeTriangles {

/// A box of half extents `half` around the origin, faces outward.
void box(glm::vec3 half, std::vector<glm::vec3>& vertices, std::vector<int>& indices);
/// An upright prism of `segments` sides around the Y axis from `bottom` to `top`, with flat ends.
void prism(float radius, float bottom, float top, int segments, std::vector<glm::vec3>& vertices,
           std::vector<int>& indices);

}  // namespace ww::ShapeTriangles
