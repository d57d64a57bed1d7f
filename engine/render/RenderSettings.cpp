#include "engine/render/RenderSettings.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace ww {

namespace {

// The direction sunlight travels for a sun `elevation` degrees above the horizon, seen at `azimuth`
// degrees (0 towards -Z, 90 towards +X).
glm::vec3 sunTravel(float elevation, float azimuth) {
    const float e = glm::radians(elevation), a = glm::radians(azimuth);
    return -glm::vec3(std::cos(e) * std::sin(a), std::sin(e), -std::cos(e) * std::cos(a));
}

}  // namespace

RenderSettings::RenderSettings(Scene& scene) {
    (void)scene;
}

void RenderSettings::applyTimeOfDay(TimeOfDay time) {
    switch (time) {
        case TimeOfDay::Morning:
            skyTop = {0.36f, 0.58f, 0.86f};
            skyHorizon = {0.86f, 0.88f, 0.86f};
            skyBottom = {0.55f, 0.6f, 0.5f};
            fogMode = FogMode::Linear;
            fogColor = {0.8f, 0.85f, 0.86f};
            fogStart = 20.0f;
            fogEnd = 140.0f;
            ambientSky = {0.56f, 0.64f, 0.74f};
            ambientGround = {0.36f, 0.34f, 0.26f};
            sunDirection = sunTravel(32.0f, 45.0f);
            sunColor = {1.0f, 0.93f, 0.8f};
            sunIntensity = 1.05f;
            shadowStrength = 0.85f;
            break;
        case TimeOfDay::Afternoon:
            skyTop = {0.24f, 0.46f, 0.82f};
            skyHorizon = {0.96f, 0.84f, 0.66f};
            skyBottom = {0.6f, 0.5f, 0.36f};
            fogMode = FogMode::Linear;
            fogColor = {0.92f, 0.8f, 0.64f};
            fogStart = 30.0f;
            fogEnd = 170.0f;
            ambientSky = {0.62f, 0.6f, 0.62f};
            ambientGround = {0.46f, 0.36f, 0.24f};
            sunDirection = sunTravel(38.0f, -60.0f);
            sunColor = {1.0f, 0.85f, 0.62f};
            sunIntensity = 1.1f;
            shadowStrength = 0.8f;
            break;
        case TimeOfDay::Dusk:
            skyTop = {0.12f, 0.14f, 0.27f};
            skyHorizon = {0.58f, 0.42f, 0.44f};
            skyBottom = {0.16f, 0.16f, 0.19f};
            fogMode = FogMode::Exponential;
            fogColor = {0.34f, 0.32f, 0.38f};
            fogDensity = 0.022f;
            ambientSky = {0.3f, 0.32f, 0.44f};
            ambientGround = {0.15f, 0.14f, 0.14f};
            sunDirection = sunTravel(9.0f, 20.0f);
            sunColor = {1.0f, 0.56f, 0.36f};
            sunIntensity = 0.65f;
            shadowStrength = 0.6f;
            break;
    }
}

}  // namespace ww
