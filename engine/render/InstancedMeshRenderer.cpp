/*
 * Holds the instances of one mesh and derives a bounding sphere for each on demand. Every change
 * to the list marks the spheres stale and takes a fresh version number; the spheres are rebuilt at
 * the next instanceSpheres call. Enabling and disabling add the renderer to and remove it from the
 * engine's live list, which all() returns.
 */
#include "engine/render/InstancedMeshRenderer.h"

#include <algorithm>
#include <atomic>
#include <glm/geometric.hpp>

#include "engine/render/Material.h"
#include "engine/scene/Engine.h"

namespace ww {

namespace {

// Versions are unique across renderers, so a renderer made where a destroyed one lived never matches the
// results kept for that one.
uint32_t nextVersion() {
    static std::atomic<uint32_t> last{0};
    return ++last;
}

}  // namespace

InstancedMeshRenderer::InstancedMeshRenderer() : m_instanceVersion(nextVersion()) {}

InstancedMeshRenderer::InstancedMeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat)
    : mesh(std::move(m)), material(std::move(mat)), m_instanceVersion(nextVersion()) {}

const Mesh* InstancedMeshRenderer::meshAt(float distance) const {
    return lodAt(mesh.get(), lods, distance);
}

void InstancedMeshRenderer::setInstances(std::vector<Instance> instances) {
    m_instances = std::move(instances);
    m_spheresDirty = true;
    m_instanceVersion = nextVersion();
}

void InstancedMeshRenderer::addInstance(const glm::mat4& matrix, glm::vec4 color) {
    m_instances.push_back({matrix, color});
    m_spheresDirty = true;
    m_instanceVersion = nextVersion();
}

void InstancedMeshRenderer::clearInstances() {
    m_instances.clear();
    m_spheresDirty = true;
    m_instanceVersion = nextVersion();
}

const std::vector<glm::vec4>& InstancedMeshRenderer::instanceSpheres() const {
    // `mesh` is public and can be swapped or edited without telling this class, so both its
    // address and its version are compared.
    const bool meshChanged = mesh.get() != m_sphereMesh || (mesh && mesh->version() != m_meshVersion);
    if (!m_spheresDirty && !meshChanged)
        return m_spheres;
    m_sphereMesh = mesh.get();
    m_meshVersion = mesh ? mesh->version() : 0;
    m_spheresDirty = false;
    m_spheres.clear();
    // Without a usable mesh the result is empty, not one sphere per instance, so check its size
    // before indexing it by instance.
    if (!mesh || mesh->bounds().empty())
        return m_spheres;
    const glm::vec3 centre = mesh->bounds().center();
    const float radius = glm::length(mesh->bounds().extents());
    m_spheres.reserve(m_instances.size());
    for (const Instance& i : m_instances) {
        // The longest matrix column is the largest scale along an axis: scales of 1, 2 and 1 turn
        // a radius of 3 into 6, so a stretched instance still fits its sphere.
        const float scale =
            std::max({glm::length(glm::vec3(i.matrix[0])), glm::length(glm::vec3(i.matrix[1])),
                      glm::length(glm::vec3(i.matrix[2]))});
        m_spheres.emplace_back(glm::vec3(i.matrix * glm::vec4(centre, 1.0f)), radius * scale);
    }
    return m_spheres;
}

const std::vector<InstancedMeshRenderer*>& InstancedMeshRenderer::all(Engine& engine) {
    return engine.live().of<InstancedMeshRenderer>();
}

void InstancedMeshRenderer::onEnable() {
    Engine::of(*this).live().add(*this);
}

void InstancedMeshRenderer::onDisable() {
    Engine::of(*this).live().remove(*this);
}

}  // namespace ww
