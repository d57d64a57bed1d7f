#pragma once

#include <cstdint>
#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_int4.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace ww {

class Engine;

class RenderTexture;

/// A ray in world space; `direction` has unit length.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, -1.0f};
    /// The point `distance` metres along the ray.
    glm::vec3 at(float distance) const { return origin + direction * distance; }
};

/// A view into the world from its object's transform (looking along -Z). Every active camera is drawn each
/// frame in order of `depth` (lowest first), so a weapon camera with a higher depth, `ClearFlags::Depth` and
/// its own field of view draws over the main camera.
///
/// Screen points are in pixels of the drawable area (or of the target texture), origin at the top left, as
/// pointer positions are.
class Camera : public Component {
public:
    enum class ClearFlags {
        Sky,         ///< the scene's gradient sky
        SolidColor,  ///< `backgroundColor`
        Depth,       ///< keep the colour drawn by earlier cameras, clear depth only
        Nothing,     ///< draw over everything
    };

    /// Vertical field of view in degrees. [Limit: 1-179]
    float fieldOfView = 60.0f;
    /// Near and far clip distances in metres. [Limit: 0 < nearClip < farClip]
    float nearClip = 0.1f;
    float farClip = 1000.0f;
    /// Draw order among cameras: lower first.
    float depth = 0.0f;
    /// Part of the screen drawn into, as fractions (x, y from the bottom left, width, height).
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
    /// Bit n set: objects on layer n are drawn.
    uint32_t cullingMask = 0xffffffffu;
    /// What is drawn first: the sky, a colour, or nothing but a depth clear.
    ClearFlags clearFlags = ClearFlags::Sky;
    /// sRGB colour for `ClearFlags::SolidColor`.
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    /// When set, the camera draws into this texture instead of the screen (before the screen cameras).
    std::shared_ptr<RenderTexture> targetTexture;

    /// The enabled camera of `engine` tagged "MainCamera", else its first enabled camera, else null.
    static Camera* main(Engine& engine);
    /// Every enabled camera of `engine`, in order of `depth`.
    static std::vector<Camera*> allCameras(Engine& engine);

    /// Pixel size of what the camera draws into: its target texture, else the window's drawable area
    /// (1280x720 headless).
    glm::ivec2 targetSize() const;
    /// The viewport in pixels: x, y from the bottom left, width, height.
    glm::ivec4 pixelRect() const;
    /// Width over height of `pixelRect`.
    float aspect() const;
    /// World to camera space, from the object's position and rotation (scale ignored).
    glm::mat4 viewMatrix() const;
    /// Camera to GL clip space for `fieldOfView`, `aspect`, `nearClip` and `farClip`.
    glm::mat4 projectionMatrix() const;

    /// The ray from the camera through screen point `screen` (pixels, top-left origin).
    Ray screenPointToRay(glm::vec2 screen) const;
    /// The screen point of `world` (pixels, top-left origin) and, in z, its distance in front of the camera
    /// in metres (negative behind it).
    glm::vec3 worldToScreenPoint(glm::vec3 world) const;

    /// Enabled cameras take part in drawing and in `main()`.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace ww
