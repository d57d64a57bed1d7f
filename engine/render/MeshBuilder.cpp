#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace ww {

namespace {

// A point of a profile turned around the Y axis: radius, height and the normal's outward and upward parts.
struct ProfilePoint {
    float radius, y, normalOut, normalUp;
};

// Turns `profile` (bottom to top) around the Y axis. Rings with radius 0 meet in a point, so the triangles
// that would have no area there are left out.
void revolve(Mesh& mesh, const std::vector<ProfilePoint>& profile, int segments, glm::vec4 color) {
    assert(segments >= 3);
    const uint32_t base = uint32_t(mesh.vertices.size());
    const int columns = segments + 1;  // the seam is doubled so texture coordinates wrap cleanly
    for (size_t i = 0; i < profile.size(); ++i) {
        const ProfilePoint& p = profile[i];
        for (int j = 0; j < columns; ++j) {
            const float a = glm::two_pi<float>() * float(j) / float(segments);
            const glm::vec3 out(std::sin(a), 0.0f, std::cos(a));
            Vertex v;
            v.position = out * p.radius + glm::vec3(0.0f, p.y, 0.0f);
            v.normal = glm::normalize(out * p.normalOut + glm::vec3(0.0f, p.normalUp, 0.0f));
            v.color = color;
            v.uv = {float(j) / float(segments), float(i) / float(profile.size() - 1)};
            mesh.vertices.push_back(v);
        }
    }
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int j = 0; j < segments; ++j) {
            const uint32_t a = base + uint32_t(i * columns + j), b = a + 1;
            const uint32_t d = a + columns, c = d + 1;
            if (profile[i].radius > 0.0f)
                mesh.indices.insert(mesh.indices.end(), {a, b, c});
            if (profile[i + 1].radius > 0.0f)
                mesh.indices.insert(mesh.indices.end(), {a, c, d});
        }
    }
}

// A flat disc at height `y` facing up or down.
void cap(Mesh& mesh, float y, float radius, bool up, int segments, glm::vec4 color) {
    const uint32_t centre = uint32_t(mesh.vertices.size());
    const glm::vec3 normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
    mesh.vertices.push_back({{0.0f, y, 0.0f}, normal, color, {0.5f, 0.5f}});
    for (int j = 0; j <= segments; ++j) {
        const float a = glm::two_pi<float>() * float(j) / float(segments);
        const glm::vec2 d(std::sin(a), std::cos(a));
        mesh.vertices.push_back({{d.x * radius, y, d.y * radius}, normal, color, d * 0.5f + 0.5f});
    }
    for (int j = 0; j < segments; ++j) {
        const uint32_t p = centre + 1 + j, q = p + 1;
        if (up)
            mesh.indices.insert(mesh.indices.end(), {centre, p, q});
        else
            mesh.indices.insert(mesh.indices.end(), {centre, q, p});
    }
}

// Quarter circle of `rings` steps from angle `from` to `to` (radians from the equator), centred at `y`.
void arc(std::vector<ProfilePoint>& profile, float radius, float y, float from, float to, int rings) {
    for (int i = 0; i <= rings; ++i) {
        const float phi = from + (to - from) * float(i) / float(rings);
        const float c = std::cos(phi), s = std::sin(phi);
        profile.push_back({std::max(0.0f, radius * c), y + radius * s, c, s});
    }
}

Mesh finish(Mesh mesh, bool flat) {
    if (flat)
        mesh.flatten();
    else
        mesh.markChanged();
    return mesh;
}

}  // namespace

Mesh MeshBuilder::box(glm::vec3 size, glm::vec4 color) {
    Mesh mesh;
    const glm::vec3 h = size * 0.5f;
    // Each face: its normal and two axes spanning it, chosen so (u x v) = normal keeps it counter-clockwise.
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& f : faces) {
        const uint32_t base = uint32_t(mesh.vertices.size());
        for (glm::vec2 c : corners) {
            const glm::vec3 p = (f[0] + f[1] * c.x + f[2] * c.y) * h;
            mesh.vertices.push_back({p, f[0], color, c * 0.5f + 0.5f});
        }
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh.markChanged();
    return mesh;
}

Mesh MeshBuilder::sphere(float radius, int segments, int rings, glm::vec4 color, bool flat) {
    assert(rings >= 2);
    std::vector<ProfilePoint> profile;
    arc(profile, radius, 0.0f, -glm::half_pi<float>(), glm::half_pi<float>(), rings);
    Mesh mesh;
    revolve(mesh, profile, segments, color);
    return finish(std::move(mesh), flat);
}

Mesh MeshBuilder::cylinder(float radiusBottom, float radiusTop, float height, int segments, glm::vec4 color,
                           bool flat, bool caps) {
    // The side's normal leans up by the slope of the side.
    const glm::vec2 n = glm::normalize(glm::vec2(height, radiusBottom - radiusTop));
    Mesh mesh;
    revolve(mesh, {{radiusBottom, 0.0f, n.x, n.y}, {radiusTop, height, n.x, n.y}}, segments, color);
    if (caps && radiusBottom > 0.0f)
        cap(mesh, 0.0f, radiusBottom, false, segments, color);
    if (caps && radiusTop > 0.0f)
        cap(mesh, height, radiusTop, true, segments, color);
    return finish(std::move(mesh), flat);
}

Mesh MeshBuilder::cone(float radius, float height, int segments, glm::vec4 color, bool flat, bool cap) {
    return cylinder(radius, 0.0f, height, segments, color, flat, cap);
}

Mesh MeshBuilder::capsule(float radius, float height, int segments, glm::vec4 color) {
    assert(height >= 2.0f * radius);
    const float half = height * 0.5f - radius;
    const int rings = std::max(2, segments / 4);
    std::vector<ProfilePoint> profile;
    arc(profile, radius, -half, -glm::half_pi<float>(), 0.0f, rings);
    arc(profile, radius, half, 0.0f, glm::half_pi<float>(), rings);
    Mesh mesh;
    revolve(mesh, profile, segments, color);
    mesh.markChanged();
    return mesh;
}

Mesh MeshBuilder::plane(glm::vec2 size, int cells, glm::vec4 color) {
    return terrain([](float, float) { return 0.0f; }, size, cells,
                   [color](glm::vec3, float) { return color; });
}

Mesh MeshBuilder::terrain(const HeightFunction& height, glm::vec2 size, int cells,
                          const ColorFunction& color) {
    assert(cells >= 1);
    std::vector<float> heights(size_t(cells + 1) * (cells + 1));
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            const float px = (float(x) / float(cells) - 0.5f) * size.x;
            const float pz = (float(z) / float(cells) - 0.5f) * size.y;
            heights[size_t(z) * (cells + 1) + x] = height(px, pz);
        }
    return terrain(heights, cells, size, color);
}

Mesh MeshBuilder::terrain(const std::vector<float>& heights, int cells, glm::vec2 size,
                          const ColorFunction& color) {
    return terrainPatch(heights, cells, size, {{0, 0}, cells, 1, 0.0f}, color);
}

Mesh MeshBuilder::terrainPatch(const std::vector<float>& heights, int gridCells, glm::vec2 size,
                               const TerrainPatch& patch, const ColorFunction& color) {
    assert(gridCells >= 1 && heights.size() == size_t(gridCells + 1) * (gridCells + 1));
    assert(patch.step >= 1 && patch.cells >= patch.step && patch.cells % patch.step == 0);
    assert(patch.first.x >= 0 && patch.first.y >= 0 && patch.first.x + patch.cells <= gridCells &&
           patch.first.y + patch.cells <= gridCells);
    const int n = gridCells + 1, step = patch.step;
    auto corner = [&](int x, int z) {
        return glm::vec3((float(x) / float(gridCells) - 0.5f) * size.x, heights[size_t(z) * n + x],
                         (float(z) / float(gridCells) - 0.5f) * size.y);
    };
    const int coarse = patch.cells / step;
    Mesh mesh;
    mesh.vertices.reserve(size_t(coarse) * (coarse + 2) * 6);
    mesh.indices.reserve(mesh.vertices.capacity());
    auto vertex = [&](glm::vec3 p, glm::vec3 n, glm::vec4 col) {
        mesh.vertices.push_back({p, n, col, glm::vec2(p.x / size.x + 0.5f, p.z / size.y + 0.5f)});
        return uint32_t(mesh.vertices.size() - 1);
    };
    // With shared corners, the latest vertex made at each corner, which the faces after it reuse: a slot per
    // grid point of the patch, on the ground and at the foot of its skirt.
    const int side = patch.cells + 1;
    std::vector<uint32_t> made(patch.sharedCorners ? size_t(side) * side * 2 : 0, UINT32_MAX);
    auto slot = [&](glm::vec3 p) -> uint32_t& {
        const int x = int(std::lround((p.x / size.x + 0.5f) * float(gridCells))),
                  z = int(std::lround((p.z / size.y + 0.5f) * float(gridCells)));
        const bool foot = p.y != heights[size_t(z) * n + x];
        return made[(size_t(z - patch.first.y) * side + size_t(x - patch.first.x)) * 2 + (foot ? 1 : 0)];
    };
    auto triangle = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 n, glm::vec4 col) {
        if (!patch.sharedCorners) {
            for (glm::vec3 p : {a, b, c}) {
                mesh.indices.push_back(uint32_t(mesh.vertices.size()));
                vertex(p, n, col);
            }
            return;
        }
        // The face's own vertex goes last (it carries the normal and colour); it is made at a corner that
        // has none yet where there is one, so the other two can reuse theirs.
        std::array<glm::vec3, 3> corners{a, b, c};
        int own = 2;
        for (int k = 0; k < 3; ++k)
            if (slot(corners[size_t(k)]) == UINT32_MAX) {
                own = k;
                break;
            }
        std::rotate(corners.begin(), corners.begin() + (own + 1) % 3, corners.end());
        for (int k = 0; k < 2; ++k) {
            uint32_t& at = slot(corners[size_t(k)]);
            if (at == UINT32_MAX)
                at = vertex(corners[size_t(k)], n, col);
            mesh.indices.push_back(at);
        }
        const uint32_t last = vertex(corners[2], n, col);
        slot(corners[2]) = last;
        mesh.indices.push_back(last);
    };
    auto face = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        triangle(a, b, c, n, color((a + b + c) / 3.0f, n.y));
    };
    for (int j = 0; j < coarse; ++j)
        for (int i = 0; i < coarse; ++i) {
            const int x = patch.first.x + i * step, z = patch.first.y + j * step;
            const glm::vec3 a = corner(x, z), b = corner(x, z + step), c = corner(x + step, z + step),
                            d = corner(x + step, z);
            // Alternate the diagonal so the facets do not line up in rows; counted in grid cells of this
            // step from the grid's corner, so a patch at step 1 has the diagonals of the whole grid.
            if ((x / step + z / step) % 2 == 0) {
                face(a, b, c);
                face(a, c, d);
            } else {
                face(a, b, d);
                face(b, c, d);
            }
        }
    if (patch.skirt > 0.0f) {
        // Each side's strip hangs from its edge facing out of the patch, lit and coloured like the ground
        // there: seen from the neighbouring patch it fills the slit where the two edges part.
        const glm::vec3 down(0.0f, -patch.skirt, 0.0f);
        auto hang = [&](glm::ivec2 from, glm::ivec2 along) {
            for (int k = 0; k < coarse; ++k) {
                const glm::ivec2 p = from + along * (k * step), q = p + along * step;
                const glm::vec3 a = corner(p.x, p.y), b = corner(q.x, q.y);
                const glm::vec3 top = glm::cross(b - a, glm::cross(glm::vec3(0, 1, 0), b - a));
                const glm::vec3 n = glm::normalize(top.y > 0.0f ? top : -top);
                const glm::vec4 col = color((a + b) * 0.5f, n.y);
                triangle(a, b, b + down, n, col);
                triangle(a, b + down, a + down, n, col);
            }
        };
        const glm::ivec2 lo = patch.first, hi = patch.first + glm::ivec2(patch.cells);
        hang({lo.x, lo.y}, {1, 0});   // the -Z side, facing -Z
        hang({hi.x, lo.y}, {0, 1});   // +X
        hang({hi.x, hi.y}, {-1, 0});  // +Z
        hang({lo.x, hi.y}, {0, -1});  // -X
    }
    mesh.vertices.shrink_to_fit();
    mesh.markChanged();
    return mesh;
}

}  // namespace ww
