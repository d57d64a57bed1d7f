// The painting works in design units one hundredth of the picture's height, y down. Each row of trees is a
// hill shape (a rolling line with everything below it filled) and its trees, all in the row's colour, so
// the gaps between the trunks of a near row show the trees and hills of the row behind it, never a flat band
// of colour. Trees are drawn as separate shapes so the painter only visits the tiles each one covers.

#include "engine/procgen/LandscapePainting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/procgen/Shapes2D.h"

namespace ww {

namespace {

constexpr float kHeight = 100.0f;  // design units of the picture's height
constexpr int kRows = 3;

/// A repeatable pseudo-random value in [0, 1) for integer `n` and `seed`.
float hash01(int n, int seed) {
    uint32_t h = uint32_t(n) * 747796405u + uint32_t(seed) * 2891336453u;
    h ^= h >> 16;
    h *= 2246822519u;
    h ^= h >> 13;
    return float(h & 0xffffffu) / float(0x1000000u);
}

glm::vec3 mixed(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

/// One row of trees: where its ground runs and how tall its trees are.
struct Row {
    float groundY;     // design y of the ground line's middle
    float wave;        // how far the ground rolls up and down
    float phase;       // where along the roll the picture starts
    float treeHeight;  // a typical tree's height
    glm::vec3 colour;

    float groundAt(float x) const {
        return groundY + wave * (std::sin(x * 0.045f + phase) + 0.5f * std::sin(x * 0.11f + 2.0f * phase));
    }
};

/// Distance to a tree standing at `base` (design units, y down) that is `h` tall, without its trunk.
float crown(TreeSilhouette kind, glm::vec2 p, glm::vec2 base, float h) {
    const glm::vec2 q(p.x - base.x, base.y - p.y);  // y up from the base
    if (kind == TreeSilhouette::Round)
        return glm::length((q - glm::vec2(0.0f, h * 0.66f)) * glm::vec2(1.0f, 1.2f)) - h * 0.32f;
    const bool pine = kind == TreeSilhouette::Conifer;
    const int tiers = pine ? 3 : 5;
    const float width = pine ? 0.34f : 0.21f;
    float d = 1e9f;
    for (int i = 0; i < tiers; ++i) {
        const float bottom = h * (0.04f + 0.86f * float(i) / float(tiers + 1));
        const float top = bottom + h * (pine ? 0.48f : 0.36f);
        const float halfWidth = h * width * (1.0f - 0.45f * float(i) / float(tiers));
        const float t = std::clamp((q.y - bottom) / (top - bottom), 0.0f, 1.0f);
        const float edge = (std::abs(q.x) - halfWidth * (1.0f - t)) * 0.9f;  // a bound on the slanted edge
        d = std::min(d, std::max({edge, bottom - q.y, q.y - top}));
    }
    return d;
}

float trunk(glm::vec2 p, glm::vec2 base, float h) {
    const float half = h * 0.035f;
    return shape::box(p, base - glm::vec2(0.0f, h * 0.25f), {half, h * 0.25f + 1.0f});
}

void paintSky(ShapePainter& painter, const LandscapeLook& look) {
    const glm::vec2 size = painter.designSize();
    const glm::vec2 sun = look.sunAt * size;
    const float sunRadius = 0.07f * kHeight;
    painter.paintEach([&](glm::vec2 p, glm::vec4) {
        const float up = 1.0f - p.y / size.y;  // 0 bottom, 1 top
        const glm::vec3 sky =
            mixed(look.skyHorizon, look.skyTop, std::pow(std::max(up - 0.25f, 0.0f) / 0.75f, 0.8f));
        const float distance = glm::length(p - sun);
        const float glow = std::exp(-distance / kHeight * 6.0f) * 0.55f;
        const float disc = std::clamp(sunRadius - distance + 0.5f, 0.0f, 1.0f);
        return glm::vec4(mixed(sky, look.sun, glow + disc), 1.0f);
    });
}

void paintRow(ShapePainter& painter, const LandscapeLook& look, const Row& row, int index, bool nearest) {
    const float width = painter.designSize().x;
    const float bottom = painter.designSize().y + 1.0f;
    ShapePainter::Ink ink{row.colour};
    painter.draw(
        [&](glm::vec2 p) {
            // Below the rolling line; the line's slope stays gentle, so this is close to a distance.
            return std::max(row.groundAt(p.x) - p.y, p.y - bottom);
        },
        ink);
    const int trees = int(width / (row.treeHeight * 0.55f)) + 2;
    for (int t = 0; t < trees; ++t) {
        const float x =
            (float(t) - 0.5f + hash01(t, index * 31 + look.seed) * 0.8f) * width / float(trees - 1);
        const float h = row.treeHeight * (0.75f + 0.5f * hash01(t + 100, index + look.seed * 7));
        const glm::vec2 base(x, row.groundAt(x) + 1.5f);
        const bool paleTrunk = nearest && look.trees == TreeSilhouette::Round;
        painter.draw([=](glm::vec2 p) { return trunk(p, base, h); },
                     {paleTrunk ? mixed(look.trunk, row.colour, 0.2f) : row.colour});
        painter.draw([=, kind = look.trees](glm::vec2 p) { return crown(kind, p, base, h); }, ink);
    }
}

}  // namespace

ShapePainter paintLandscape(const LandscapeLook& look, int width, int height) {
    ShapePainter painter(width, height, kHeight * float(width) / float(height));
    paintSky(painter, look);
    for (int index = 0; index < kRows; ++index) {
        const float nearness = float(index) / float(kRows - 1);
        const Row row{kHeight * (0.66f + 0.16f * nearness), kHeight * (0.035f - 0.015f * nearness),
                      float(look.seed + index) * 1.7f, kHeight * (0.22f + 0.40f * nearness),
                      mixed(look.haze, look.nearTree, 0.35f + 0.65f * nearness)};
        paintRow(painter, look, row, index, index == kRows - 1);
    }
    // The ground in front, and a soft vignette so a card's edges frame the picture.
    const glm::vec2 size = painter.designSize();
    painter.paintEach([&](glm::vec2 p, glm::vec4 c) {
        const float up = 1.0f - p.y / size.y;
        glm::vec3 colour(c);
        if (up < 0.12f)
            colour = mixed(colour, look.ground, (0.12f - up) / 0.12f * 0.9f);
        const glm::vec2 uv = p / size - 0.5f;
        return glm::vec4(colour * (1.0f - 0.45f * glm::dot(uv, uv)), 1.0f);
    });
    return painter;
}

}  // namespace ww
