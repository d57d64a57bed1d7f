#include "game/content/ForestGround.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/noise.hpp>

namespace {

/// The ridges rise this high over this many metres past the open square.
constexpr float kRidgeHeight = 26.0f;
constexpr float kRidgeWidth = 22.0f;
/// Water is this deep in its middle; the banks are levelled this far from its edge.
constexpr float kWaterDepth = 1.4f;
constexpr float kBankWidth = 16.0f;
/// Pads are levelled out to this far past their radius.
constexpr float kPadBlend = 5.0f;

float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

float smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

using Plan = ForestGround::Plan;

// A stream runs east to west across the pine wood; the main path crosses it on a footbridge at (0, 50).
Plan pinewood() {
    return {1101,
            4.0f,
            {{{-170, 62}, {-60, 30}, 2.6f},
             {{-60, 30}, {0, 50}, 2.6f},
             {{0, 50}, {60, 22}, 2.6f},
             {{60, 22}, {170, 46}, 2.6f}},
            {{{-92, -132}, {-46, -58}, {-16, -8}, {0, 36}, {0, 64}, {24, 132}}},
            {-28, -22},
            40.0f,
            {0, 50},
            0.0f,
            {{62, -40}, {-82, 92}, {92, 84}, {-112, -24}, {32, -104}, {-60, 0}}};
}

// A pond east of the hunter's cabin; the path leads past the cabin's door.
Plan birchHollow() {
    return {2202,
            3.0f,
            {{{36, 36}, {36, 36}, 15.0f}, {{48, 28}, {48, 28}, 9.0f}},
            {{{-132, -92}, {-62, -40}, {-36, 14}}, {{-36, 14}, {0, 0}, {20, -60}, {62, -132}}},
            {52, -24},
            200.0f,
            {-38, 26},
            0.0f,
            {{-96, 70}, {96, -88}}};
}

// The marsh: shallow pools south-east of the clearing with the campfire.
Plan duskmire() {
    return {3303,
            5.0f,
            {{{30, -30}, {30, -30}, 9.0f},
             {{46, -14}, {46, -14}, 7.0f},
             {{20, -48}, {20, -48}, 6.0f},
             {{56, -40}, {56, -40}, 8.0f},
             {{38, -56}, {38, -56}, 5.0f}},
            {{{-132, 62}, {-62, 30}, {-26, 14}, {-2, -12}, {4, -90}, {30, -138}}},
            {-62, -52},
            130.0f,
            {-24, 22},
            0.0f,
            {{-90, -96}, {88, 72}, {-100, 40}}};
}

}  // namespace

const ForestGround& ForestGround::of(int envId) {
    assert(envId >= 1 && envId <= 3);
    static const std::array<ForestGround, 3> grounds = {ForestGround(pinewood()), ForestGround(birchHollow()),
                                                        ForestGround(duskmire())};
    return grounds[size_t(envId - 1)];
}

ForestGround::ForestGround(Plan plan)
    : m_plan(std::move(plan)), m_noiseOffset(float(m_plan.seed % 97) * 3.1f, float(m_plan.seed % 89) * 2.3f) {
    // The stand and the landmark get level ground: the cabin and the campfire a wide pad, the bridge's
    // ends the banks' level ground already.
    m_pads.push_back({m_plan.stand, 3.0f});
    m_pads.push_back({m_plan.landmark, 8.0f});
    for (const Pad& pad : m_pads)
        m_padHeights.push_back(hillHeight(pad.at.x, pad.at.y));
}

float ForestGround::hillHeight(float x, float z) const {
    const glm::vec2 p = glm::vec2(x, z) + m_noiseOffset;
    // Never below zero, so only the carved water lies under the water's surface.
    const float rolling = m_plan.hills * (0.5f + 0.5f * glm::perlin(p * 0.011f)) +
                          0.5f * m_plan.hills * (0.5f + 0.5f * glm::perlin(p * 0.037f));
    return rolling;
}

float ForestGround::ridgeHeight(float x, float z) const {
    const glm::vec2 p = glm::vec2(x, z) + m_noiseOffset;
    const float out = std::max(std::abs(x), std::abs(z)) - kOpen;
    const float ridge = kRidgeHeight * (0.8f + 0.4f * (0.5f + 0.5f * glm::perlin(p * 0.02f)));
    return ridge * smooth(0.0f, kRidgeWidth, out);
}

float ForestGround::height(float x, float z) const {
    float h = hillHeight(x, z);
    for (size_t i = 0; i < m_pads.size(); ++i) {
        const float d = glm::distance(glm::vec2(x, z), m_pads[i].at);
        h = glm::mix(h, m_padHeights[i], smooth(m_pads[i].radius + kPadBlend, m_pads[i].radius, d));
    }
    const float w = waterDistance(x, z);
    h *= smooth(2.0f, kBankWidth, w);  // level banks at height 0
    // The ridges rise over everything, water too: a stream comes out of the hills rather than cutting a
    // way out through them.
    return h - kWaterDepth * smooth(1.5f, -2.5f, w) + ridgeHeight(x, z);
}

float ForestGround::waterDistance(float x, float z) const {
    float nearest = 1e9f;
    for (const Water& w : m_plan.water)
        nearest = std::min(nearest, segmentDistance({x, z}, w.from, w.to) - w.radius);
    return nearest;
}

float ForestGround::pathDistance(float x, float z) const {
    float nearest = 1e9f;
    for (const auto& path : m_plan.paths)
        for (size_t i = 1; i < path.size(); ++i)
            nearest = std::min(nearest, segmentDistance({x, z}, path[i - 1], path[i]));
    return nearest;
}

bool ForestGround::isOpenGround(float x, float z, float clearance) const {
    return std::max(std::abs(x), std::abs(z)) < kOpen && waterDistance(x, z) > clearance &&
           pathDistance(x, z) > kPathWidth * 0.5f + clearance;
}
