#pragma once

#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/nav/NavMesh.h"

namespace ww::test {

/// Triangles in world space, indices three per triangle, wound counter-clockwise seen from above.
struct Triangles {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;

    void addTo(NavMesh& mesh) const { mesh.addTriangles(vertices, indices); }
};

/// A square grid of `size` metres centred on the origin, `step` metres per cell, heights from `height`.
inline Triangles groundGrid(float size, float step, const std::function<float(float, float)>& height) {
    Triangles t;
    const int n = static_cast<int>(std::round(size / step));
    const float half = size * 0.5f;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float x = -half + i * step, z = -half + j * step;
            t.vertices.push_back({x, height(x, z), z});
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            t.indices.insert(t.indices.end(), {a, c, b, b, c, d});
        }
    return t;
}

/// An upright prism with `sides` sides of `radius` around `base` (its bottom centre), `height` tall,
/// turned by `yaw` radians; 4 sides and a radius of half the diagonal make a box.
inline void addPrism(Triangles& t, glm::vec3 base, float radius, float height, int sides, float yaw = 0.0f) {
    const int first = static_cast<int>(t.vertices.size());
    for (int k = 0; k < sides; ++k) {
        const float a = yaw + 2.0f * glm::pi<float>() * k / sides;
        const glm::vec3 rim = base + glm::vec3(std::cos(a) * radius, 0, std::sin(a) * radius);
        t.vertices.push_back(rim);
        t.vertices.push_back(rim + glm::vec3(0, height, 0));
    }
    for (int k = 0; k < sides; ++k) {
        const int b0 = first + 2 * k, t0 = b0 + 1, b1 = first + 2 * ((k + 1) % sides), t1 = b1 + 1;
        t.indices.insert(t.indices.end(), {b0, t0, b1, b1, t0, t1});
        if (k > 0 && k + 1 < sides)
            t.indices.insert(t.indices.end(), {first + 1, t1, t0});  // the cap
    }
}

/// An axis-aligned box from `lo` to `hi`, as triangles.
inline void addBox(Triangles& t, glm::vec3 lo, glm::vec3 hi) {
    const int f = static_cast<int>(t.vertices.size());
    for (int k = 0; k < 8; ++k)
        t.vertices.push_back({k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z});
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& q : faces)
        t.indices.insert(t.indices.end(), {f + q[0], f + q[1], f + q[2], f + q[0], f + q[2], f + q[3]});
}

}  // namespace ww::test
