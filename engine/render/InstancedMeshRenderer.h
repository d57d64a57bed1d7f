#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace ww {

class Engine;

struct Material;

/// Draws one mesh many times in one call (trees, grass, rocks). Each instance has a matrix in the object's
/// space and a colour multiplied with the material's. Instances outside a camera's view, or past where the
/// fog is complete, are culled one by one before the draw; the rest are drawn nearest first.
class InstancedMeshRenderer : public Component {
public:
    /// One instance: a matrix in the object's space and a colour multiplied with the material's.
    struct Instance {
        glm::mat4 matrix{1.0f};
        glm::vec4 color{1.0f};
    };

    InstancedMeshRenderer();
    /// Draws `mesh` with `material` at each instance.
    InstancedMeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    /// What is drawn and how it looks; nothing is drawn while either is null.
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    /// A simpler version of `mesh` drawn for the instances `distance` metres or more from the camera
    /// (measured to each instance's bounds).
    using Lod = MeshRenderer::Lod;
    /// Simpler meshes for farther off, nearest first; the first is also what every instance casts into the
    /// shadow map. Optional; each should have the same origin and size as `mesh`.
    std::vector<Lod> lods;
    /// Drawn into the sun's shadow map / darkened by the sun's shadows.
    bool castShadows = true;
    bool receiveShadows = true;

    /// The mesh drawn for an instance `distance` metres from the camera: `mesh` nearer than the first of
    /// `lods`, else the farthest of `lods` whose distance it has reached.
    const Mesh* meshAt(float distance) const;
    /// The mesh drawn into the shadow map: the first of `lods`, else `mesh`.
    const Mesh* shadowCaster() const {
        return lods.empty() || !lods.front().mesh ? mesh.get() : lods.front().mesh.get();
    }

    /// The instances, drawn in one call per mesh of `mesh` and `lods` that some instance is drawn with.
    const std::vector<Instance>& instances() const { return m_instances; }
    /// Replaces, adds to or empties the instances.
    void setInstances(std::vector<Instance> instances);
    void addInstance(const glm::mat4& matrix, glm::vec4 color = glm::vec4(1.0f));
    void clearInstances();

    /// Bounding sphere (object space: centre, radius) of each instance, kept in step with the instances and
    /// the mesh's bounds.
    const std::vector<glm::vec4>& instanceSpheres() const;
    /// Bumped by every change of the instances (the renderer keeps drawn results until it moves on).
    uint32_t instanceVersion() const { return m_instanceVersion; }

    /// Every enabled instanced renderer, in the order they were enabled.
    static const std::vector<InstancedMeshRenderer*>& all(Engine& engine);

    /// Enabled renderers on active objects are drawn.
    void onEnable() override;
    void onDisable() override;

private:
    std::vector<Instance> m_instances;
    mutable std::vector<glm::vec4> m_spheres;
    mutable bool m_spheresDirty = true;
    uint32_t m_instanceVersion;
    mutable uint32_t m_meshVersion = 0;
    mutable const Mesh* m_sphereMesh = nullptr;
};

}  // namespace ww
