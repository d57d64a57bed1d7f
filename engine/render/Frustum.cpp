/*
 * Extracts six inward-facing planes from a clip matrix and rejects a volume once it lies wholly
 * outside one of them. The tests are conservative: something just beyond a corner of the view may
 * still count as visible.
 */
#include "engine/render/Frustum.h"

#include <glm/geometric.hpp>

namespace ww {

Frustum::Frustum(const glm::mat4& m) {
    // Gribb and Hartmann: each plane is the fourth row of the matrix plus or minus one of the others.
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    m_planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    // Unit normals make the plane equation a true distance, which the sphere test compares
    // directly with its radius.
    for (glm::vec4& p : m_planes)
        p /= glm::length(glm::vec3(p));
}

bool Frustum::sphereVisible(glm::vec3 centre, float radius) const {
    for (const glm::vec4& p : m_planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius)
            return false;
    return true;
}

bool Frustum::boxVisible(const Bounds& box) const {
    if (box.empty())
        return false;
    const glm::vec3 c = box.center(), e = box.extents();
    for (const glm::vec4& p : m_planes) {
        // The box's half size along the plane's normal: extents (1, 2, 3) against normal (0, 1, 0)
        // reach 2.
        const float reach = glm::dot(glm::abs(glm::vec3(p)), e);
        if (glm::dot(glm::vec3(p), c) + p.w < -reach)
            return false;
    }
    return true;
}

}  // namespace ww
