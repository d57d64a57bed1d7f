#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Mesh.h"

namespace ww {

/// The six planes of a view volume, for culling what a camera or the sun's shadow map cannot see.
class Frustum {
public:
    /// The volume of `viewProjection` (a GL clip-space matrix).
    explicit Frustum(const glm::mat4& viewProjection);

    bool sphereVisible(glm::vec3 centre, float radius) const;
    bool boxVisible(const Bounds& box) const;

private:
    // Each plane as (normal, distance) with the normal pointing inwards.
    std::array<glm::vec4, 6> m_planes;
};

}  // namespace ww
