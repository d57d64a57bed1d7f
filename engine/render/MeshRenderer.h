#pragma once

#include <memory>

#include <vector>

#include "engine/core/Component.h"

namespace ww {

class Engine;

class Mesh;
struct Material;

/// Draws a shared mesh with a material at its object's transform, when the object's layer is in a camera's
/// culling mask and its bounds are in view. Without a mesh or material it draws nothing. Renderers in view
/// that share both mesh and material are drawn together in one instanced call; their normals then follow
/// the object's rotation and scale without the correction for uneven scale.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    /// Draws `mesh` with `material` (either may be shared with other renderers).
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    /// What is drawn and how it looks; nothing is drawn while either is null.
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    /// Drawn into the sun's shadow map.
    bool castShadows = true;
    /// Darkened by the sun's shadows.
    bool receiveShadows = true;

    /// Every enabled mesh renderer, in the order they were enabled.
    static const std::vector<MeshRenderer*>& all(Engine& engine);

    /// Enabled renderers on active objects are drawn.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace ww
