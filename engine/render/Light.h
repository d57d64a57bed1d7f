#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/Component.h"

namespace ww {

class Engine;

/// A light in the scene. A directional light is the sun: it shines along its object's forward axis (-Z) and
/// casts the shadows; the first enabled one is used (the scene's RenderSettings sun stands in when there is
/// none). Point lights shine from their object's position up to `range` metres; the four nearest the camera
/// are used.
class Light : public Component {
public:
    enum class Type { Directional, Point };

    /// The sun or a lamp.
    Type type = Type::Point;
    /// sRGB colour, 0-1.
    glm::vec3 color{1.0f};
    /// Brightness multiplier; 0 turns the light off (a flicker component drives this). [Limit: >= 0]
    float intensity = 1.0f;
    /// Reach of a point light in metres; it fades to nothing there. [Limit: > 0]
    float range = 10.0f;
    /// Whether a directional light casts shadows.
    bool shadows = true;

    /// Every enabled light, in the order they were enabled.
    static const std::vector<Light*>& all(Engine& engine);

    /// Enabled lights shine; a disabled one is ignored.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace ww
