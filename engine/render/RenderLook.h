#pragma once

#include <glm/vec3.hpp>

namespace ww {

/// How a scene is lit and hazed: the sky gradient, fog, hemisphere ambient, and the sun that stands in when
/// the scene has no directional Light. A plain value, so a game keeps its looks (a forest's time of day) as
/// data and hands one to `RenderSettings::apply`. Colours are sRGB, 0-1.
struct RenderLook {
    /// Sky gradient: straight up, at the horizon, straight down.
    glm::vec3 skyTop{0.32f, 0.55f, 0.86f};
    glm::vec3 skyHorizon{0.78f, 0.86f, 0.92f};
    glm::vec3 skyBottom{0.45f, 0.5f, 0.45f};

    enum class FogMode { None, Linear, Exponential };
    FogMode fogMode = FogMode::Linear;
    glm::vec3 fogColor{0.78f, 0.86f, 0.92f};
    /// Linear fog: no fog nearer than `fogStart`, full fog from `fogEnd` (metres).
    float fogStart = 30.0f;
    float fogEnd = 180.0f;
    /// Exponential fog: 1 - exp(-(density * distance)^2). [Limit: >= 0]
    float fogDensity = 0.01f;

    /// Hemisphere ambient: the light from above and from below.
    glm::vec3 ambientSky{0.55f, 0.62f, 0.72f};
    glm::vec3 ambientGround{0.32f, 0.3f, 0.26f};

    /// The sun when no directional Light is enabled: direction the light travels, colour, intensity.
    glm::vec3 sunDirection{-0.4f, -0.8f, -0.45f};
    glm::vec3 sunColor{1.0f, 0.95f, 0.85f};
    float sunIntensity = 1.0f;
    /// How dark shadows are: 0 none, 1 no sunlight at all.
    float shadowStrength = 0.85f;

    /// How much of a colour `distance` metres from the eye the fog has replaced: 0 clear, 1 only fog, as
    /// the mesh shaders work it out. [Limit: distance >= 0]
    float fogAt(float distance) const;

    /// The direction sunlight travels for a sun `elevation` degrees above the horizon, seen at `azimuth`
    /// degrees (0 towards -Z, 90 towards +X). A unit vector.
    static glm::vec3 sunTravel(float elevation, float azimuth);
};

}  // namespace ww
