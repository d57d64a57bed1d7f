#include "engine/procgen/Loft.h"

#include <cassert>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace ww {

namespace {

/// The path's direction at ring `i`: along the neighbouring segments.
glm::vec3 tangentAt(const std::vector<LoftRing>& rings, size_t i) {
    const glm::vec3 a = rings[i == 0 ? 0 : i - 1].centre;
    const glm::vec3 b = rings[i + 1 == rings.size() ? i : i + 1].centre;
    const glm::vec3 d = b - a;
    return glm::length(d) > 1e-6f ? glm::normalize(d) : glm::vec3(0.0f, 0.0f, 1.0f);
}

/// `ring` (`sides` corners, going round) as one flat polygon facing `normal`, counter-clockwise seen from
/// that side when `reversed` is false.
void polygon(Mesh& mesh, const std::vector<Vertex>& ring, glm::vec3 normal, bool reversed) {
    const uint32_t base = uint32_t(mesh.vertices.size());
    for (Vertex v : ring) {
        v.normal = normal;
        mesh.vertices.push_back(v);
    }
    for (uint32_t j = 1; j + 1 < uint32_t(ring.size()); ++j) {
        if (reversed)
            mesh.indices.insert(mesh.indices.end(), {base, base + j + 1, base + j});
        else
            mesh.indices.insert(mesh.indices.end(), {base, base + j, base + j + 1});
    }
}

/// The corners of a smooth loft made into faces of four shared corners and flat ends (see `LoftFacets`).
Mesh quadFacets(const Mesh& smooth, const std::vector<LoftRing>& rings, int sides, LoftEnds ends) {
    Mesh mesh;
    const auto corner = [&](size_t ring, int j) {
        return smooth.vertices[ring * size_t(sides) + size_t(j % sides)];
    };
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        for (int j = 0; j < sides; ++j) {
            // The loft's quad a, b, c, d (its two triangles a b c and a c d), lit as the plane through
            // its diagonals.
            Vertex q[4] = {corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)};
            const glm::vec3 n = glm::cross(q[2].position - q[0].position, q[3].position - q[1].position);
            const float length = glm::length(n);
            if (length < 1e-12f)
                continue;  // both rings shrunk to a point here: nothing to see
            const uint32_t base = uint32_t(mesh.vertices.size());
            for (Vertex& v : q) {
                v.normal = n / length;
                mesh.vertices.push_back(v);
            }
            mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    for (const bool last : {false, true}) {
        if (!last && ends == LoftEnds::OpenStart)
            continue;
        const size_t ring = last ? rings.size() - 1 : 0;
        std::vector<Vertex> around;
        for (int j = 0; j < sides; ++j)
            around.push_back(corner(ring, j));
        polygon(mesh, around, tangentAt(rings, ring) * (last ? 1.0f : -1.0f), !last);
    }
    mesh.markChanged();
    return mesh;
}

}  // namespace

Mesh loft(const std::vector<LoftRing>& rings, int sides, glm::vec4 colour, LoftFacets facets, LoftEnds ends) {
    assert(rings.size() >= 2 && sides >= 3);
    Mesh mesh;
    for (size_t i = 0; i < rings.size(); ++i) {
        const glm::vec3 t = tangentAt(rings, i);
        const glm::vec3 reference = std::abs(t.y) > 0.95f ? glm::vec3(0.0f, 0.0f, -1.0f) : glm::vec3(0, 1, 0);
        const glm::vec3 side = glm::normalize(glm::cross(reference, t));
        const glm::vec3 up = glm::cross(t, side);
        for (int j = 0; j < sides; ++j) {
            const float a = glm::two_pi<float>() * (float(j) + 0.5f) / float(sides);
            const glm::vec3 out =
                side * std::cos(a) * rings[i].halfWidth + up * std::sin(a) * rings[i].halfHeight;
            mesh.vertices.push_back({rings[i].centre + out, glm::normalize(out + t * 1e-4f), colour, {}});
        }
    }
    if (facets == LoftFacets::Quads)
        return quadFacets(mesh, rings, sides, ends);
    const auto at = [sides](size_t ring, int j) {
        return uint32_t(ring * size_t(sides) + size_t(j % sides));
    };
    for (size_t i = 0; i + 1 < rings.size(); ++i)
        for (int j = 0; j < sides; ++j)
            mesh.indices.insert(mesh.indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j),
                                                     at(i + 1, j + 1), at(i, j + 1)});
    // The ends: a fan round each end ring's centre.
    for (const bool last : {false, true}) {
        if (!last && ends == LoftEnds::OpenStart)
            continue;
        const size_t ring = last ? rings.size() - 1 : 0;
        const uint32_t centre = uint32_t(mesh.vertices.size());
        mesh.vertices.push_back(
            {rings[ring].centre, tangentAt(rings, ring) * (last ? 1.0f : -1.0f), colour, {}});
        for (int j = 0; j < sides; ++j) {
            if (last)
                mesh.indices.insert(mesh.indices.end(), {centre, at(ring, j), at(ring, j + 1)});
            else
                mesh.indices.insert(mesh.indices.end(), {centre, at(ring, j + 1), at(ring, j)});
        }
    }
    mesh.flatten();
    return mesh;
}

}  // namespace ww
