/*
 * Turns fog settings into cover at a distance, and sun angles into a direction of travel.
 */
#include "engine/render/RenderLook.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace ww {

float RenderLook::fogAt(float distance) const {
    switch (fogMode) {
        case FogMode::Linear:
            // The 0.001 floor avoids dividing by zero when both distances match; with 30 and 180,
            // 105 metres gives 75 / 150 = 0.5.
            return std::clamp((distance - fogStart) / std::max(fogEnd - fogStart, 0.001f), 0.0f, 1.0f);
        case FogMode::Exponential:
            return 1.0f - std::exp(-(fogDensity * distance) * (fogDensity * distance));
        case FogMode::None:
            break;
    }
    return 0.0f;
}

glm::vec3 RenderLook::sunTravel(float elevation, float azimuth) {
    const float e = glm::radians(elevation), a = glm::radians(azimuth);
    return -glm::vec3(std::cos(e) * std::sin(a), std::sin(e), -std::cos(e) * std::cos(a));
}

}  // namespace ww
