// An impact is a mark and a burst: a thin quad a few millimetres off the surface (so it never fights the
// surface's depth) with a darker core, counted against the scene's decal cap and removed after a while; and
// a burst of particles thrown off the surface (dust, chips, sparks, a splash, blood) that goes when its last
// particle has fallen.

#include "game/content/Impacts.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/fx/Decal.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using namespace ww;

namespace {

/// Seconds a mark stays.
constexpr float kLifetime = 20.0f;

/// What flies off the surface.
struct Burst {
    int count;
    glm::vec4 from, to;  // colour at birth and at death
    glm::vec2 speed;     // m/s
    float gravity;       // m/s² down
    float size;          // metres at birth, shrinking to a third
    float spread;        // degrees round the normal
};

/// The cloud that hangs a moment where the burst left: a few soft discs swelling as they drift and fade
/// towards `to` (dust, sawdust, spray, a mist of blood).
struct Puff {
    int count;
    glm::vec4 from, to;
    float size;  // metres at birth, swelling to twice that
    float rise;  // m/s² up (negative settles)
};

struct Mark {
    const char* name;
    float size;
    glm::vec4 rim, core;
    Burst burst;
    Puff puff;
    /// Length over width: 1 round, more for a streak along X.
    float stretch = 1.0f;
};

/// A flat ragged disc facing +Y, `size` metres across (times `stretch` along X): eleven points round a
/// centre at radii that wander, the same for every mark of a kind (`seed`).
Mesh splat(float size, float stretch, glm::vec4 colour, unsigned seed) {
    constexpr int kPoints = 11;
    std::vector<Vertex> vertices{{{0, 0, 0}, {0, 1, 0}, colour, {}}};
    std::vector<uint32_t> indices;
    for (int i = 0; i < kPoints; ++i) {
        const unsigned h = (seed * 2654435761u) ^ (unsigned(i) * 40503u);
        const float wander = 0.7f + 0.3f * float((h >> 7) % 101u) / 100.0f;
        const float a = 6.2831853f * float(i) / float(kPoints);
        const float r = size * 0.5f * wander;
        vertices.push_back({{std::cos(a) * r * stretch, 0, std::sin(a) * r}, {0, 1, 0}, colour, {}});
        indices.insert(indices.end(), {0u, uint32_t(1 + (i + 1) % kPoints), uint32_t(1 + i)});
    }
    return Mesh(std::move(vertices), std::move(indices));
}

void addBurst(Scene& scene, SceneObject& root, const Burst& b) {
    SceneObject& o = scene.createObject("Burst", &root);
    o.transform().setLocalPosition({0.0f, 0.02f, 0.0f});
    auto& e = o.addComponent<ParticleEmitter>();
    e.burst = b.count * 2;
    e.startColor = b.from;
    e.endColor = b.to;
    e.speed = b.speed;
    e.gravity = b.gravity;
    e.startSize = b.size * 1.4f;
    e.endSize = b.size * 0.4f;
    e.spread = b.spread;
    e.particleLife = {0.4f, 1.0f};
    e.drag = 0.5f;
    e.destroyWhenDone = true;
}

void addPuff(Scene& scene, SceneObject& root, const Puff& p) {
    SceneObject& o = scene.createObject("Puff", &root);
    o.transform().setLocalPosition({0.0f, 0.03f, 0.0f});
    auto& e = o.addComponent<ParticleEmitter>();
    e.burst = p.count;
    e.startColor = p.from;
    e.endColor = p.to;
    e.speed = {0.2f, 0.9f};
    e.spread = 70.0f;
    e.gravity = -p.rise;
    e.drag = 3.0f;
    e.startSize = p.size;
    e.endSize = p.size * 2.0f;
    e.particleLife = {0.35f, 0.8f};
    e.destroyWhenDone = true;
}

Template markTemplate(Mark mark) {
    // Every mark of a kind shares its two meshes and one material, so a hundred marks go out as two
    // instanced draws.
    const unsigned seed = unsigned(mark.size * 1000.0f);
    const auto rim = std::make_shared<Mesh>(splat(mark.size, mark.stretch, mark.rim, seed));
    const auto core = std::make_shared<Mesh>(splat(mark.size * 0.45f, mark.stretch, mark.core, seed + 1));
    const std::shared_ptr<Material> material = Material::makeUnlit();
    return Template{mark.name, [mark, rim, core, material](Scene& scene) -> SceneObject& {
                        SceneObject& root = scene.createObject(mark.name);
                        auto quad = [&](const char* name, const std::shared_ptr<Mesh>& mesh, float lift) {
                            SceneObject& o = scene.createObject(name, &root);
                            o.transform().setLocalPosition({0.0f, lift, 0.0f});
                            o.addComponent<MeshRenderer>(mesh, material).castShadows = false;
                        };
                        quad("Rim", rim, 0.004f);
                        quad("Core", core, 0.006f);
                        root.addComponent<Decal>();
                        addBurst(scene, root, mark.burst);
                        addPuff(scene, root, mark.puff);
                        Engine::current().destroy(root, kLifetime);
                        return root;
                    }};
}

}  // namespace

namespace Impacts {

const Template& ground() {
    static const Template t = markTemplate(
        {"ImpactGround",
         0.16f,
         {0.25f, 0.2f, 0.14f, 1},
         {0.08f, 0.07f, 0.05f, 1},
         {14, {0.45f, 0.36f, 0.24f, 1}, {0.62f, 0.57f, 0.47f, 1}, {0.5f, 1.8f}, 2.0f, 0.08f, 40.0f},
         {5, {0.55f, 0.47f, 0.36f, 1}, {0.72f, 0.68f, 0.6f, 1}, 0.09f, 0.3f}});
    return t;
}

const Template& wood() {
    static const Template t = markTemplate(
        {"ImpactWood",
         0.1f,
         {0.86f, 0.74f, 0.52f, 1},
         {0.16f, 0.1f, 0.05f, 1},
         {12, {0.97f, 0.9f, 0.7f, 1}, {0.55f, 0.4f, 0.24f, 1}, {2.0f, 4.0f}, 9.81f, 0.045f, 50.0f},
         {5, {0.95f, 0.88f, 0.7f, 1}, {0.85f, 0.8f, 0.7f, 1}, 0.07f, 0.2f}});
    return t;
}

const Template& metal() {
    static const Template t =
        markTemplate({"ImpactMetal",
                      0.07f,
                      {0.85f, 0.86f, 0.88f, 1},
                      {0.3f, 0.3f, 0.32f, 1},
                      {16, {1.0f, 0.95f, 0.6f, 1}, {1.0f, 0.4f, 0.1f, 1}, {3.0f, 7.0f}, 9.81f, 0.025f, 60.0f},
                      {3, {0.55f, 0.55f, 0.55f, 1}, {0.75f, 0.75f, 0.75f, 1}, 0.05f, 0.5f}});
    return t;
}

const Template& concrete() {
    static const Template t =
        markTemplate({"ImpactConcrete",
                      0.12f,
                      {0.82f, 0.8f, 0.76f, 1},
                      {0.35f, 0.34f, 0.33f, 1},
                      {12, {1.0f, 0.85f, 0.5f, 1}, {0.6f, 0.6f, 0.58f, 1}, {1.5f, 4.0f}, 9.81f, 0.04f, 55.0f},
                      {6, {0.75f, 0.73f, 0.7f, 1}, {0.86f, 0.85f, 0.82f, 1}, 0.09f, 0.2f}});
    return t;
}

const Template& water() {
    static const Template t = markTemplate(
        {"ImpactWater",
         0.35f,
         {0.75f, 0.85f, 0.9f, 1},
         {0.3f, 0.5f, 0.62f, 1},
         {18, {0.88f, 0.94f, 1.0f, 1}, {0.6f, 0.75f, 0.9f, 1}, {2.5f, 5.0f}, 9.81f, 0.06f, 15.0f},
         {6, {0.85f, 0.92f, 0.98f, 1}, {0.75f, 0.85f, 0.95f, 1}, 0.08f, -2.0f}});
    return t;
}

const Template& glass() {
    static const Template t = markTemplate(
        {"ImpactGlass",
         0.12f,
         {0.95f, 0.97f, 1.0f, 1},
         {0.6f, 0.65f, 0.7f, 1},
         {12, {0.95f, 0.98f, 1.0f, 1}, {0.7f, 0.8f, 0.9f, 1}, {2.0f, 4.0f}, 9.81f, 0.035f, 60.0f},
         {3, {0.9f, 0.95f, 1.0f, 1}, {0.8f, 0.85f, 0.9f, 1}, 0.04f, 0.0f}});
    return t;
}

const Template& blood() {
    static const Template t = markTemplate(
        {"ImpactBlood",
         0.18f,
         {0.55f, 0.03f, 0.03f, 1},
         {0.35f, 0.0f, 0.0f, 1},
         {12, {0.6f, 0.02f, 0.02f, 1}, {0.35f, 0.0f, 0.0f, 1}, {1.0f, 3.0f}, 9.81f, 0.05f, 45.0f},
         {4, {0.5f, 0.02f, 0.02f, 1}, {0.35f, 0.02f, 0.02f, 1}, 0.07f, -1.0f}});
    return t;
}

const Template& slash() {
    static const Template t = markTemplate(
        {"ImpactSlash",
         0.05f,
         {0.42f, 0.02f, 0.03f, 1},
         {0.2f, 0.0f, 0.01f, 1},
         {8, {0.62f, 0.02f, 0.02f, 1}, {0.35f, 0.0f, 0.0f, 1}, {0.6f, 1.8f}, 9.81f, 0.03f, 50.0f},
         {2, {0.5f, 0.02f, 0.02f, 1}, {0.35f, 0.02f, 0.02f, 1}, 0.04f, -1.0f},
         5.0f});
    return t;
}

}  // namespace Impacts
