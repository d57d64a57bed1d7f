#include "engine/procgen/NatureMeshes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace ww::nature {

namespace {

glm::mat4 at(glm::vec3 p) {
    return glm::translate(glm::mat4(1.0f), p);
}

/// A repeatable pseudo-random value in [0, 1) for `n` and `seed`.
float hash01(uint32_t n, int seed) {
    uint32_t h = n * 747796405u + uint32_t(seed) * 2891336453u + 12345u;
    h ^= h >> 16;
    h *= 2246822519u;
    h ^= h >> 13;
    return float(h & 0xffffffu) / float(0x1000000u);
}

/// A signed value in [-1, 1).
float hashSigned(uint32_t n, int seed) {
    return hash01(n, seed) * 2.0f - 1.0f;
}

Mesh trunk(float radius, float height, int sides, glm::vec4 bark) {
    return MeshBuilder::cylinder(radius, radius * 0.7f, height, sides, bark, true, false);
}

/// A faceted ball of `radius`; `detail` sets how many facets it has.
Mesh blob(float radius, int detail, glm::vec4 colour) {
    return MeshBuilder::sphere(radius, detail + 3, detail + 1, colour, true);
}

/// `part` moved by `m`, as a mesh of its own.
Mesh placed(const Mesh& part, const glm::mat4& m) {
    Mesh out;
    out.append(part, m);
    return out;
}

/// Whether `p` lies inside the closed convex faceted shell `shell`, farther than `margin` from every face.
bool inside(glm::vec3 p, const Mesh& shell, float margin) {
    for (size_t t = 0; t + 2 < shell.indices.size(); t += 3) {
        const glm::vec3 a = shell.vertices[shell.indices[t]].position;
        const glm::vec3 n = glm::cross(shell.vertices[shell.indices[t + 1]].position - a,
                                       shell.vertices[shell.indices[t + 2]].position - a);
        const float length = glm::length(n);
        if (length > 1e-9f && glm::dot(n / length, p - a) > -margin)
            return false;
    }
    return true;
}

}  // namespace

Mesh conifer(const ConiferShape& s) {
    Mesh tree = trunk(s.trunkRadius, s.trunkHeight + s.tierHeight * 0.5f, 5, s.bark);
    for (int i = 0; i < s.tiers; ++i) {
        const float radius = s.tierRadius * (1.0f - s.taper * float(i) / float(std::max(1, s.tiers - 1)));
        const float shade = 1.0f - s.tierShade + 2.0f * s.tierShade * float(i) / float(std::max(1, s.tiers));
        tree.append(
            MeshBuilder::cone(radius, s.tierHeight, s.sides, s.needles * glm::vec4(glm::vec3(shade), 1)),
            at({0.0f, s.trunkHeight + s.tierStep * float(i), 0.0f}));
    }
    return tree;
}

Mesh coniferLod(const ConiferShape& s) {
    Mesh tree = trunk(s.trunkRadius, s.trunkHeight, 3, s.bark);
    const float top = s.trunkHeight + s.tierStep * float(s.tiers - 1) + s.tierHeight;
    tree.append(MeshBuilder::cone(s.tierRadius * 0.95f, top - s.trunkHeight, 5, s.needles, true, false),
                at({0.0f, s.trunkHeight, 0.0f}));
    return tree;
}

Mesh coniferFar(const ConiferShape& s) {
    // The trunk tapers to a point inside the cone: only its foot shows, as wide as the nearer versions'.
    Mesh tree = MeshBuilder::cone(s.trunkRadius, s.trunkHeight * 1.5f, 3, s.bark, true, false);
    const float top = s.trunkHeight + s.tierStep * float(s.tiers - 1) + s.tierHeight;
    tree.append(MeshBuilder::cone(s.tierRadius * 1.05f, top - s.trunkHeight, 4, s.needles, true, false),
                at({0.0f, s.trunkHeight, 0.0f}));
    return tree;
}

Mesh broadleaf(const BroadleafShape& s) {
    Mesh tree = trunk(s.trunkRadius, s.trunkHeight, 5, s.bark);
    std::vector<Mesh> crown = {placed(blob(s.crownRadius, 3, s.leaves), at({0.0f, s.crownHeight, 0.0f}))};
    for (int i = 1; i < s.blobs; ++i) {
        const float r = s.crownRadius * (0.55f + 0.25f * hash01(i, s.seed));
        const glm::vec3 offset(hashSigned(i * 3, s.seed) * s.crownRadius * 0.6f,
                               s.crownRadius * (0.2f + 0.6f * hash01(i * 3 + 1, s.seed)),
                               hashSigned(i * 3 + 2, s.seed) * s.crownRadius * 0.6f);
        const float shade = 0.92f + 0.16f * hash01(i * 7, s.seed);
        crown.push_back(placed(blob(r, 2, s.leaves * glm::vec4(glm::vec3(shade), 1.0f)),
                               at(glm::vec3(0.0f, s.crownHeight, 0.0f) + offset)));
    }
    tree.append(joinShells(crown));
    return tree;
}

Mesh broadleafLod(const BroadleafShape& s) {
    Mesh tree = trunk(s.trunkRadius, s.trunkHeight * 0.9f, 3, s.bark);
    tree.append(blob(s.crownRadius * 1.2f, 2, s.leaves),
                at({0.0f, s.crownHeight + s.crownRadius * 0.3f, 0.0f}));
    return tree;
}

Mesh broadleafFar(const BroadleafShape& s) {
    const float crownBase = s.crownHeight + s.crownRadius * 0.3f;
    Mesh tree = MeshBuilder::cone(s.trunkRadius, crownBase, 3, s.bark, true, false);
    // Five sides round the middle, a low point on top and a deeper one below: the far version's ball seen
    // from below and in the haze, widened a little so its outline covers as much.
    const float r = s.crownRadius * 1.2f;
    Mesh crown = MeshBuilder::sphere(1.0f, 5, 2, s.leaves, false);
    for (Vertex& v : crown.vertices)
        v.position *= glm::vec3(1.22f * r, (v.position.y > 0.0f ? 0.72f : 0.9f) * r, 1.22f * r);
    crown.flatten();
    tree.append(crown, at({0.0f, crownBase, 0.0f}));
    return tree;
}

namespace {

/// The bush's blobs as faceted spheres of five sides and three rings; `far` leaves out the faces round their
/// lowest points, which sit in the ground or under the other blobs and are not seen from a walker's height.
Mesh bushOf(const BushShape& s, bool far) {
    Mesh mesh;
    std::vector<Mesh> parts;
    for (int i = 0; i < s.blobs; ++i) {
        const float a = 6.2831853f * (float(i) + hash01(i, s.seed) * 0.5f) / float(s.blobs);
        const float spread = i == 0 ? 0.0f : s.radius * 0.55f;
        const float r = s.radius * (i == 0 ? 0.75f : 0.5f + 0.2f * hash01(i + 50, s.seed));
        Mesh part = MeshBuilder::sphere(
            r, 5, 3, s.leaves * glm::vec4(glm::vec3(0.9f + 0.2f * hash01(i + 9, s.seed)), 1.0f), !far);
        if (far) {
            std::vector<uint32_t> kept;
            for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
                const uint32_t* tri = &part.indices[t];
                if (std::all_of(tri, tri + 3,
                                [&](uint32_t v) { return part.vertices[v].position.y > -0.99f * r; }))
                    kept.insert(kept.end(), tri, tri + 3);
            }
            part.indices = std::move(kept);
            part.flatten();
        }
        const glm::mat4 m = glm::scale(at({std::cos(a) * spread, s.height * 0.45f, std::sin(a) * spread}),
                                       {1.0f, s.height / (2.0f * s.radius) * 1.3f, 1.0f});
        // The far blobs are open underneath, so only the closed near ones can hide each other's faces.
        if (far)
            mesh.append(part, m);
        else
            parts.push_back(placed(part, m));
    }
    mesh.append(joinShells(parts));
    return mesh;
}

}  // namespace

Mesh bush(const BushShape& s) {
    return bushOf(s, false);
}

Mesh bushLod(const BushShape& s) {
    return bushOf(s, true);
}

Mesh rock(const RockShape& s) {
    Mesh stone = MeshBuilder::sphere(s.radius, 7, 5, s.colour, false);
    // Push each distinct corner in or out by its own amount; the sphere's seam and poles share positions,
    // so the amount is keyed by the rounded position to keep the surface closed.
    for (Vertex& v : stone.vertices) {
        const glm::ivec3 key = glm::ivec3(glm::round(v.position * 100.0f));
        const uint32_t n =
            uint32_t(key.x) * 73856093u ^ uint32_t(key.y) * 19349663u ^ uint32_t(key.z) * 83492791u;
        const float push = 1.0f + s.roughness * hashSigned(n, s.seed);
        v.position *= glm::vec3(push, push * s.squash, push);
        v.position.y -= s.radius * s.squash * 0.25f;
        const float shade = 0.9f + 0.2f * hash01(n + 1u, s.seed);
        v.color = s.colour * glm::vec4(glm::vec3(shade), 1.0f);
    }
    stone.flatten();
    return stone;
}

Mesh joinShells(const std::vector<Mesh>& shells) {
    constexpr float kMargin = 1e-3f;
    Mesh joined;
    for (size_t i = 0; i < shells.size(); ++i) {
        for (size_t t = 0; t + 2 < shells[i].indices.size(); t += 3) {
            const uint32_t* tri = &shells[i].indices[t];
            bool hidden = false;
            for (size_t j = 0; j < shells.size() && !hidden; ++j)
                hidden = j != i && std::all_of(tri, tri + 3, [&](uint32_t v) {
                             return inside(shells[i].vertices[v].position, shells[j], kMargin);
                         });
            for (int k = 0; k < 3 && !hidden; ++k) {
                joined.indices.push_back(uint32_t(joined.vertices.size()));
                joined.vertices.push_back(shells[i].vertices[tri[k]]);
            }
        }
    }
    joined.markChanged();
    return joined;
}

}  // namespace ww::nature
