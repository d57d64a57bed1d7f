#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {

class Engine;

class Mesh;
struct Material;
class SceneObject;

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
    /// A simpler version of `mesh` drawn from `distance` metres off, measured from the camera to the
    /// renderer's bounds (`mesh`'s, which culling also uses).
    struct Lod {
        float distance;
        std::shared_ptr<Mesh> mesh;
    };
    /// Simpler meshes for farther off, nearest first. Optional; each should cover what `mesh` covers.
    std::vector<Lod> lods;
    /// Drawn into the sun's shadow map.
    bool castShadows = true;
    /// Drawn into the shadow map in place of `mesh` and `lods` when set: the same shape from fewer
    /// vertices (a faceted mesh's corners shared, since depth needs no normals). Optional.
    std::shared_ptr<Mesh> shadowMesh;
    /// Most joints a jointed renderer may have.
    static constexpr int kMaxJoints = 16;
    /// For a whole jointed model drawn in one draw (an animal's parts): the objects its meshes' vertices
    /// move with, in the order of `Mesh::joints`, each vertex placed by its joint's transform rather than
    /// this object's (which then only picks the layer). Every mesh of the renderer (lods, shadow) must be
    /// jointed alike; culled by the boxes round each joint's vertices. Empty for an ordinary renderer.
    /// [Limit: at most kMaxJoints]
    std::vector<Ref<SceneObject>> joints;
    /// Darkened by the sun's shadows.
    bool receiveShadows = true;

    /// The mesh drawn with the camera `distance` metres from the bounds: `mesh` nearer than the first of
    /// `lods`, else the farthest of `lods` whose distance it has reached.
    const Mesh* meshAt(float distance) const;

    /// Every enabled mesh renderer, in the order they were enabled.
    static const std::vector<MeshRenderer*>& all(Engine& engine);

    /// Enabled renderers on active objects are drawn.
    void onEnable() override;
    void onDisable() override;
};

/// `mesh` nearer than the first of `lods` (nearest first), else the farthest of `lods` whose distance
/// `distance` has reached.
const Mesh* lodAt(const Mesh* mesh, const std::vector<MeshRenderer::Lod>& lods, float distance);

}  // namespace ww
