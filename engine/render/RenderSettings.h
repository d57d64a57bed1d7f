#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Scene.h"

namespace ww {

/// The look of one scene: sky, fog, ambient light and the sun used when the scene has no directional Light.
/// Made on first use with `scene.service<RenderSettings>()`; the renderer reads the active scene's (defaults
/// when it has none), so each forest can have its own time of day. Colours are sRGB, 0-1.
class RenderSettings : public SceneService {
public:
    explicit RenderSettings(Scene& scene);

    /// Ready-made looks: a cool clear morning, a warm golden afternoon, a misty dark dusk.
    enum class TimeOfDay { Morning, Afternoon, Dusk };
    /// Sets every field below to the look of `time`; change single fields afterwards to taste.
    void applyTimeOfDay(TimeOfDay time);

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
    /// Whether that sun casts shadows (a directional Light has its own switch).
    bool sunShadows = true;
    /// Metres around the camera that get sun shadows. [Limit: > 0]
    float shadowDistance = 40.0f;
    /// How dark shadows are: 0 none, 1 no sunlight at all.
    float shadowStrength = 0.85f;
};

}  // namespace ww
