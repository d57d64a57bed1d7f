#include "game/content/ForestFlora.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/procgen/NatureMeshes.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Scene.h"

namespace ForestFlora {

namespace {

std::shared_ptr<ww::Mesh> share(ww::Mesh mesh) {
    return std::make_shared<ww::Mesh>(std::move(mesh));
}

const ww::nature::BroadleafShape& mapleShape() {
    static const ww::nature::BroadleafShape shape = [] {
        ww::nature::BroadleafShape s;
        s.trunkRadius = 0.2f;
        s.trunkHeight = 3.6f;
        s.crownHeight = 4.4f;
        s.crownRadius = 2.1f;
        s.blobs = 5;
        s.seed = 7;
        s.bark = {0.36f, 0.27f, 0.2f, 1.0f};
        s.leaves = {1.0f, 0.62f, 0.18f, 1.0f};
        return s;
    }();
    return shape;
}

/// One flat blade: a thin triangle from `root` leaning along `lean`, dark at the root, light at the tip.
void addBlade(ww::Mesh& mesh, glm::vec3 root, glm::vec3 lean, float width, glm::vec4 base, glm::vec4 tip) {
    const glm::vec3 side = glm::normalize(glm::cross(lean, {0.0f, 1.0f, 0.0f})) * width;
    const glm::vec3 normal = glm::normalize(glm::cross(side, lean));
    const auto first = uint32_t(mesh.vertices.size());
    mesh.vertices.push_back({root - side, normal, base, {}});
    mesh.vertices.push_back({root + side, normal, base, {}});
    mesh.vertices.push_back({root + lean, normal, tip, {}});
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
}

/// `blades` blades round the origin, `height` tall, leaning outwards by `spread`.
ww::Mesh tuft(int blades, float height, float spread, float width, glm::vec4 base, glm::vec4 tip) {
    ww::Mesh mesh;
    for (int i = 0; i < blades; ++i) {
        const float a = float(i) * 2.39996f;
        const glm::vec3 out(std::cos(a), 0.0f, std::sin(a));
        const float h = height * (0.7f + 0.3f * std::fmod(float(i) * 0.618f, 1.0f));
        addBlade(mesh, out * 0.08f, out * spread + glm::vec3(0.0f, h, 0.0f), width, base, tip);
    }
    mesh.markChanged();
    return mesh;
}

/// The grass tuft from `blades` blades: the first blades of the full tuft, which stand where they stand in
/// it, each wider by the square root of what it stands for (wider still, they read as solid spikes).
ww::Mesh grassBlades(int blades) {
    constexpr int kFull = 9;
    return tuft(blades, 0.55f, 0.22f, 0.05f * std::sqrt(float(kFull) / float(blades)),
                {0.55f, 0.62f, 0.4f, 1.0f}, {1.0f, 1.0f, 0.85f, 1.0f});
}

/// A dead snag: a bare trunk of `sides` sides with its `branches` lowest (longest) crooked branches.
ww::Mesh snag(int sides, int branches) {
    const glm::vec4 bark{0.42f, 0.4f, 0.37f, 1.0f};
    ww::Mesh tree = ww::MeshBuilder::cylinder(0.22f, 0.08f, 7.0f, sides, bark, true, false);
    // Crooked branches, each a thin cone tilted out from the trunk at its own height and bearing.
    const float heights[] = {2.6f, 3.4f, 4.3f, 5.0f, 5.8f};
    for (int i = 0; i < branches; ++i) {
        glm::mat4 m = glm::translate(glm::mat4(1.0f), {0.0f, heights[i], 0.0f});
        m = glm::rotate(m, float(i) * 2.2f, {0.0f, 1.0f, 0.0f});
        m = glm::rotate(m, 0.9f + 0.15f * float(i % 2), {0.0f, 0.0f, 1.0f});
        tree.append(ww::MeshBuilder::cone(0.07f, 2.2f - 0.25f * float(i), 4, bark, true, false), m);
    }
    tree.flatten();
    return tree;
}

}  // namespace

std::shared_ptr<ww::Mesh> maple() {
    static const std::shared_ptr<ww::Mesh> mesh = share(ww::nature::broadleaf(mapleShape()));
    return mesh;
}

std::shared_ptr<ww::Mesh> mapleLod() {
    static const std::shared_ptr<ww::Mesh> mesh = share(ww::nature::broadleafLod(mapleShape()));
    return mesh;
}

std::shared_ptr<ww::Mesh> mapleFar() {
    static const std::shared_ptr<ww::Mesh> mesh = share(ww::nature::broadleafFar(mapleShape()));
    return mesh;
}

std::shared_ptr<ww::Mesh> deadTree() {
    static const std::shared_ptr<ww::Mesh> mesh = share(snag(5, 5));
    return mesh;
}

std::shared_ptr<ww::Mesh> deadTreeLod() {
    // Past 35 m in the marsh's mist the two shortest branches and two of the trunk's sides are not missed.
    static const std::shared_ptr<ww::Mesh> mesh = share(snag(3, 3));
    return mesh;
}

std::shared_ptr<ww::Mesh> grassTuft() {
    static const std::shared_ptr<ww::Mesh> mesh = share(grassBlades(9));
    return mesh;
}

std::shared_ptr<ww::Mesh> grassTuftLod() {
    static const std::shared_ptr<ww::Mesh> mesh = share(grassBlades(5));
    return mesh;
}

std::shared_ptr<ww::Mesh> grassTuftFar() {
    static const std::shared_ptr<ww::Mesh> mesh = share(grassBlades(4));
    return mesh;
}

void growGrass(ww::Scene& scene, std::shared_ptr<ww::Material> blades,
               std::vector<ww::InstancedMeshRenderer::Instance> tufts) {
    auto& near = scene.createObject("Grass").addComponent<ww::InstancedMeshRenderer>(grassTuft(), blades);
    near.lods = {{kGrassLodDistance, nothing()}};
    near.castShadows = false;
    near.setInstances(tufts);
    auto& far =
        scene.createObject("GrassFar").addComponent<ww::InstancedMeshRenderer>(grassTuftLod(), blades);
    // Never the renderer's own mesh: the near renderer draws the tufts there.
    far.lods = {{-std::numeric_limits<float>::infinity(), nothing()},
                {kGrassLodDistance, grassTuftLod()},
                {kGrassFarDistance, grassTuftFar()},
                {kGrassEnd, nothing()}};
    far.castShadows = false;
    far.receiveShadows = false;
    far.setInstances(std::move(tufts));
}

std::shared_ptr<ww::Mesh> reeds() {
    static const std::shared_ptr<ww::Mesh> mesh =
        share(tuft(12, 1.6f, 0.25f, 0.035f, {0.3f, 0.36f, 0.2f, 1.0f}, {0.72f, 0.66f, 0.42f, 1.0f}));
    return mesh;
}

std::shared_ptr<ww::Mesh> nothing() {
    static const std::shared_ptr<ww::Mesh> mesh = std::make_shared<ww::Mesh>();
    return mesh;
}

}  // namespace ForestFlora
