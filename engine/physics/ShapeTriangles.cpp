#include "engine/physics/ShapeTriangles.h"

#include <cmath>

namespace ww::ShapeTriangles {

namespace {
void quad(std::vector<int>& indices, int a, int b, int c, int d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}
}  // namespace

void box(glm::vec3 h, std::vector<glm::vec3>& vertices, std::vector<int>& indices) {
    const int base = int(vertices.size());
    for (int i = 0; i < 8; ++i)
        vertices.emplace_back(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    // Corner i has bit 0 for +X, bit 1 for +Y, bit 2 for +Z; each face is listed counter-clockwise
    // seen from outside.
    const int faces[6][4] = {{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3},
                             {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};
    for (auto& f : faces)
        quad(indices, base + f[0], base + f[1], base + f[2], base + f[3]);
}

void prism(float radius, float bottom, float top, int segments, std::vector<glm::vec3>& vertices,
           std::vector<int>& indices) {
    const int base = int(vertices.size());
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * float(M_PI) * float(i) / float(segments);
        const float x = radius * std::cos(a), z = -radius * std::sin(a);
        vertices.emplace_back(x, bottom, z);
        vertices.emplace_back(x, top, z);
    }
    for (int i = 0; i < segments; ++i) {
        const int j = (i + 1) % segments;
        quad(indices, base + 2 * i, base + 2 * j, base + 2 * j + 1, base + 2 * i + 1);
    }
    // Fans over the ends, the top facing up and the bottom facing down.
    for (int i = 1; i + 1 < segments; ++i) {
        indices.insert(indices.end(), {base + 1, base + 2 * i + 1, base + 2 * (i + 1) + 1});
        indices.insert(indices.end(), {base, base + 2 * (i + 1), base + 2 * i});
    }
}

}  // namespace ww::ShapeTriangles
