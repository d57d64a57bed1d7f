// The forest pictures are painted pixel by pixel: a vertical sky gradient, a soft sun disc, then tree
// layers from far to near, each layer's colour pulled towards the haze colour by its distance. Trees are
// signed-distance shapes (a stacked-cone pine, a round birch crown on a pale trunk, a thin spruce), so
// edges can be smoothed by one pixel for clean anti-aliasing at any size.
#include "game/content/ForestPainting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Texture.h"
#include "game/content/Forests.h"

namespace {

/// A repeatable pseudo-random value in [0, 1) for integer `n` and `seed`.
float hash01(int n, int seed) {
    uint32_t h = uint32_t(n) * 747796405u + uint32_t(seed) * 2891336453u;
    h ^= h >> 16;
    h *= 2246822519u;
    h ^= h >> 13;
    return float(h & 0xffffffu) / float(0x1000000u);
}

/// Signed distance (negative inside) from point `p` to a tree standing at `base` with height `h`, in
/// picture units where y grows upwards.
float treeDistance(TreeKind kind, glm::vec2 p, glm::vec2 base, float h) {
    const glm::vec2 q = p - base;
    const float trunkHalf = h * 0.035f;
    const float trunk = std::max(std::abs(q.x) - trunkHalf, std::max(-q.y, q.y - h * 0.45f));
    if (kind == TreeKind::Birch) {
        const glm::vec2 c(0.0f, h * 0.68f);
        const float crown = glm::length((q - c) * glm::vec2(1.0f, 1.25f)) - h * 0.30f;
        return std::min(trunk, crown);
    }
    // Stacked cones: three tiers for a pine, five slimmer ones for a spruce.
    const int tiers = kind == TreeKind::Pine ? 3 : 5;
    const float width = kind == TreeKind::Pine ? 0.32f : 0.20f;
    float d = trunk;
    for (int i = 0; i < tiers; ++i) {
        const float bottom = h * (0.18f + 0.8f * float(i) / float(tiers + 1));
        const float top = bottom + h * (kind == TreeKind::Pine ? 0.48f : 0.36f);
        const float halfWidth = h * width * (1.0f - 0.45f * float(i) / float(tiers));
        const float t = std::clamp((q.y - bottom) / (top - bottom), 0.0f, 1.0f);
        const float edge = std::abs(q.x) - halfWidth * (1.0f - t);
        d = std::min(d, std::max({edge, bottom - q.y, q.y - top}));
    }
    return d;
}

glm::vec3 mix(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

std::shared_ptr<ww::Texture> paint(int forest, int width, int height);

}  // namespace

std::shared_ptr<ww::Texture> paintForest(int forest, int width, int height) {
    // Painted once per process: the menu scene is built again every time the player comes back to it.
    static std::map<std::tuple<int, int, int>, std::shared_ptr<ww::Texture>> painted;
    auto& slot = painted[{forest, width, height}];
    if (!slot)
        slot = paint(forest, width, height);
    return slot;
}

namespace {

std::shared_ptr<ww::Texture> paint(int forest, int width, int height) {
    const ForestPicture& look = Forests::of(forest).picture;
    const TreeKind kind = Forests::of(forest).trees.front();
    std::vector<glm::vec3> image(size_t(width) * size_t(height));
    const float px = 1.0f / float(height);  // one pixel in picture units
    const float aspect = float(width) / float(height);
    for (int y = 0; y < height; ++y) {
        const float v = 1.0f - float(y) / float(height - 1);  // 0 bottom, 1 top
        const glm::vec3 sky =
            mix(look.skyHorizon, look.skyTop, std::pow(std::max(v - 0.25f, 0.0f) / 0.75f, 0.8f));
        for (int x = 0; x < width; ++x) {
            const glm::vec2 p(float(x) / float(height), v);
            const float sunDistance = glm::length(p - glm::vec2(look.sunAt.x * aspect, look.sunAt.y));
            const float glow = std::exp(-sunDistance * 6.0f) * 0.55f;
            glm::vec3 c = mix(sky, look.sun, glow + (sunDistance < 0.07f ? 1.0f : 0.0f));
            image[size_t(y) * size_t(width) + size_t(x)] = c;
        }
    }
    // Layers from far (hazy, small) to near (dark, tall).
    const int layers = 3;
    for (int layer = 0; layer < layers; ++layer) {
        const float nearness = float(layer) / float(layers - 1);
        const glm::vec3 colour = mix(look.haze, look.nearTree, 0.35f + 0.65f * nearness);
        const float groundLine = 0.30f - 0.12f * nearness;
        const float treeHeight = 0.22f + 0.40f * nearness;
        const int trees = int((10 - 4 * layer) * aspect) + 2;
        struct Tree {
            float at, h;
        };
        std::vector<Tree> row;
        for (int t = 0; t < trees; ++t)
            row.push_back({(float(t) + hash01(t, layer * 31 + forest) * 0.8f) * aspect / float(trees - 1),
                           treeHeight * (0.75f + 0.5f * hash01(t + 100, layer + forest * 7))});
        std::vector<Tree> near;
        for (int x = 0; x < width; ++x) {
            const float px0 = float(x) / float(height);
            // Only the trees whose crowns reach this column can cover its pixels.
            near.clear();
            float top = groundLine;
            for (const Tree& t : row) {
                if (std::abs(px0 - t.at) > t.h * 0.4f)
                    continue;
                near.push_back(t);
                top = std::max(top, groundLine + t.h);
            }
            for (int y = 0; y < height; ++y) {
                const glm::vec2 p(px0, 1.0f - float(y) / float(height - 1));
                if (p.y > top + px)
                    continue;  // above every tree of this column
                float d = p.y - groundLine;
                // Below the ground line the layer covers the pixel whatever the trees do.
                if (d > -px)
                    for (const Tree& t : near)
                        d = std::min(d, treeDistance(kind, p, {t.at, groundLine - 0.02f}, t.h));
                const float coverage = std::clamp(0.5f - d / px, 0.0f, 1.0f);
                if (coverage <= 0.0f)
                    continue;
                glm::vec3& c = image[size_t(y) * size_t(width) + size_t(x)];
                const bool birchTrunk = kind == TreeKind::Birch && layer == layers - 1 && p.y > groundLine &&
                                        p.y < groundLine + 0.2f;
                c = mix(c, birchTrunk ? mix(look.trunk, colour, 0.2f) : colour, coverage);
            }
        }
    }
    // The ground in front, and a soft vignette so the card's edges frame the picture.
    std::vector<uint8_t> rgba(image.size() * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float v = 1.0f - float(y) / float(height - 1);
            glm::vec3 c = image[size_t(y) * size_t(width) + size_t(x)];
            if (v < 0.16f)
                c = mix(c, look.ground, (0.16f - v) / 0.16f * 0.9f);
            const glm::vec2 uv(float(x) / float(width) - 0.5f, float(y) / float(height) - 0.5f);
            c *= 1.0f - 0.45f * glm::dot(uv, uv);
            const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
            for (int k = 0; k < 3; ++k)
                rgba[i + size_t(k)] = uint8_t(std::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f);
            rgba[i + 3] = 255;
        }
    }
    return std::make_shared<ww::Texture>(width, height, std::move(rgba));
}

}  // namespace
