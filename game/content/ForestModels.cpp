#include "game/content/ForestModels.h"

#include <cmath>
#include <cstdint>

#include "engine/procgen/NatureMeshes.h"
#include "engine/render/Mesh.h"

namespace ForestModels {

namespace {

const ww::nature::ConiferShape& pine() {
    static const ww::nature::ConiferShape shape;
    return shape;
}

const ww::nature::ConiferShape& spruce() {
    static const ww::nature::ConiferShape shape = [] {
        ww::nature::ConiferShape s;
        s.trunkRadius = 0.18f;
        s.trunkHeight = 1.0f;
        s.tiers = 5;
        s.tierRadius = 1.35f;
        s.taper = 0.6f;
        s.tierHeight = 1.9f;
        s.tierStep = 1.0f;
        s.bark = {0.3f, 0.22f, 0.16f, 1.0f};
        s.needles = {0.12f, 0.28f, 0.22f, 1.0f};
        return s;
    }();
    return shape;
}

const ww::nature::BroadleafShape& birch() {
    static const ww::nature::BroadleafShape shape;
    return shape;
}

std::shared_ptr<ww::Mesh> share(ww::Mesh mesh) {
    return std::make_shared<ww::Mesh>(std::move(mesh));
}

/// A repeatable value in [0, 1) for `n`.
float jitter(uint32_t n) {
    n = n * 747796405u + 2891336453u;
    n ^= n >> 16;
    n *= 2246822519u;
    n ^= n >> 13;
    return float(n & 0xffffu) / 65536.0f;
}

/// The bush seen from 40 m on, and its shadow: one low lumpy dome over the near bush's blobs instead of
/// the blobs themselves. `sides` sides (seven) in two bands and a flat-topped cap, no underside (it sits
/// in the ground), each corner pushed in or out so the outline stays ragged: 21 triangles for the near
/// bush's 80. Far off a bush is a few dozen pixels across, and the forests draw a couple of hundred of them;
/// farther still (five sides, 15 triangles) it is a dozen.
ww::Mesh farBush(const ww::nature::BushShape& s, int sides) {
    // Rings from the ground up (radius, height, each as a fraction of the near bush's), then the top.
    const glm::vec2 rings[] = {{1.12f, -0.04f}, {1.02f, 0.5f}};
    const float top = 0.95f * s.height;
    ww::Mesh dome;
    auto corner = [&](int ring, int side) {
        const float turn = 6.2831853f * (float(side) + 0.5f * float(ring)) / float(sides);
        const float push = 0.88f + 0.24f * jitter(uint32_t(ring * sides + side % sides));
        const float r = rings[ring].x * s.radius * push;
        return glm::vec3(r * std::cos(turn), rings[ring].y * s.height, r * std::sin(turn));
    };
    // Darker low down, where the near bush's blobs shade each other.
    const glm::vec4 low = s.leaves * glm::vec4(glm::vec3(0.86f), 1.0f), high = s.leaves;
    auto triangle = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour) {
        const auto first = uint32_t(dome.vertices.size());
        for (glm::vec3 p : {a, b, c})
            dome.vertices.push_back({p, {0.0f, 1.0f, 0.0f}, colour, {}});
        dome.indices.insert(dome.indices.end(), {first, first + 1, first + 2});
    };
    const glm::vec3 apex(0.0f, top, 0.0f);
    for (int i = 0; i < sides; ++i) {
        const float shade = 0.92f + 0.16f * jitter(uint32_t(100 + i));
        const glm::vec4 tint(glm::vec3(shade), 1.0f);
        triangle(corner(0, i), corner(1, i), corner(0, i + 1), low * tint);
        triangle(corner(0, i + 1), corner(1, i), corner(1, i + 1), low * tint);
        triangle(corner(1, i), apex, corner(1, i + 1), high * tint);
    }
    dome.flatten();
    return dome;
}

}  // namespace

std::shared_ptr<ww::Mesh> tree(TreeKind kind) {
    static const std::shared_ptr<ww::Mesh> meshes[] = {share(ww::nature::conifer(pine())),
                                                       share(ww::nature::broadleaf(birch())),
                                                       share(ww::nature::conifer(spruce()))};
    return meshes[int(kind)];
}

std::shared_ptr<ww::Mesh> treeLod(TreeKind kind) {
    static const std::shared_ptr<ww::Mesh> meshes[] = {share(ww::nature::coniferLod(pine())),
                                                       share(ww::nature::broadleafLod(birch())),
                                                       share(ww::nature::coniferLod(spruce()))};
    return meshes[int(kind)];
}

std::shared_ptr<ww::Mesh> treeFar(TreeKind kind) {
    static const std::shared_ptr<ww::Mesh> meshes[] = {share(ww::nature::coniferFar(pine())),
                                                       share(ww::nature::broadleafFar(birch())),
                                                       share(ww::nature::coniferFar(spruce()))};
    return meshes[int(kind)];
}

std::shared_ptr<ww::Mesh> rock() {
    static const std::shared_ptr<ww::Mesh> mesh = share(ww::nature::rock({}));
    return mesh;
}

std::shared_ptr<ww::Mesh> bush() {
    static const std::shared_ptr<ww::Mesh> mesh = share(ww::nature::bush({}));
    return mesh;
}

std::shared_ptr<ww::Mesh> bushLod() {
    static const std::shared_ptr<ww::Mesh> mesh = share(farBush({}, 7));
    return mesh;
}

std::shared_ptr<ww::Mesh> bushFar() {
    static const std::shared_ptr<ww::Mesh> mesh = share(farBush({}, 5));
    return mesh;
}

}  // namespace ForestModels
