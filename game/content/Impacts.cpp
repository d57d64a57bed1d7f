// An impact is a mark and a burst: a thin quad a few millimetres off the surface (so it never fights the
// surface's depth) with a darker core, counted against the scene's decal cap and removed after a while; and
// a burst of particles thrown off the surface (dust, chips, sparks, a splash, blood) that goes when its last
// particle has fallen.

#include "game/content/Impacts.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/fx/Decal.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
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

struct Mark {
    const char* name;
    float size;
    glm::vec4 rim, core;
    Burst burst;
};

void addBurst(Scene& scene, SceneObject& root, const Burst& b) {
    SceneObject& o = scene.createObject("Burst", &root);
    o.transform().setLocalPosition({0.0f, 0.02f, 0.0f});
    auto& e = o.addComponent<ParticleEmitter>();
    e.burst = b.count;
    e.startColor = b.from;
    e.endColor = b.to;
    e.speed = b.speed;
    e.gravity = b.gravity;
    e.startSize = b.size;
    e.endSize = b.size / 3.0f;
    e.spread = b.spread;
    e.particleLife = {0.3f, 0.8f};
    e.drag = 0.5f;
    e.destroyWhenDone = true;
}

Template markTemplate(Mark mark) {
    return Template{mark.name, [mark](Scene& scene) -> SceneObject& {
                        SceneObject& root = scene.createObject(mark.name);
                        auto quad = [&](const char* name, float size, glm::vec4 colour, float lift) {
                            SceneObject& o = scene.createObject(name, &root);
                            o.transform().setLocalPosition({0.0f, lift, 0.0f});
                            auto& r = o.addComponent<MeshRenderer>(
                                std::make_shared<Mesh>(MeshBuilder::box({size, 0.001f, size}, colour)),
                                Material::makeUnlit());
                            r.castShadows = false;
                        };
                        quad("Rim", mark.size, mark.rim, 0.004f);
                        quad("Core", mark.size * 0.45f, mark.core, 0.006f);
                        root.addComponent<Decal>();
                        addBurst(scene, root, mark.burst);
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
         {14, {0.45f, 0.36f, 0.24f, 1}, {0.62f, 0.57f, 0.47f, 1}, {0.5f, 1.8f}, 2.0f, 0.07f, 40.0f}});
    return t;
}

const Template& wood() {
    static const Template t = markTemplate(
        {"ImpactWood",
         0.1f,
         {0.86f, 0.74f, 0.52f, 1},
         {0.16f, 0.1f, 0.05f, 1},
         {10, {0.86f, 0.72f, 0.47f, 1}, {0.6f, 0.45f, 0.3f, 1}, {2.0f, 4.0f}, 9.81f, 0.03f, 50.0f}});
    return t;
}

const Template& metal() {
    static const Template t = markTemplate(
        {"ImpactMetal",
         0.07f,
         {0.85f, 0.86f, 0.88f, 1},
         {0.3f, 0.3f, 0.32f, 1},
         {16, {1.0f, 0.95f, 0.6f, 1}, {1.0f, 0.4f, 0.1f, 1}, {3.0f, 7.0f}, 9.81f, 0.018f, 60.0f}});
    return t;
}

const Template& concrete() {
    static const Template t = markTemplate(
        {"ImpactConcrete",
         0.12f,
         {0.82f, 0.8f, 0.76f, 1},
         {0.35f, 0.34f, 0.33f, 1},
         {12, {1.0f, 0.85f, 0.5f, 1}, {0.6f, 0.6f, 0.58f, 1}, {1.5f, 4.0f}, 9.81f, 0.03f, 55.0f}});
    return t;
}

const Template& water() {
    static const Template t = markTemplate(
        {"ImpactWater",
         0.35f,
         {0.75f, 0.85f, 0.9f, 1},
         {0.3f, 0.5f, 0.62f, 1},
         {18, {0.88f, 0.94f, 1.0f, 1}, {0.6f, 0.75f, 0.9f, 1}, {2.0f, 4.0f}, 9.81f, 0.05f, 15.0f}});
    return t;
}

const Template& glass() {
    static const Template t = markTemplate(
        {"ImpactGlass",
         0.12f,
         {0.95f, 0.97f, 1.0f, 1},
         {0.6f, 0.65f, 0.7f, 1},
         {12, {0.95f, 0.98f, 1.0f, 1}, {0.7f, 0.8f, 0.9f, 1}, {2.0f, 4.0f}, 9.81f, 0.025f, 60.0f}});
    return t;
}

const Template& blood() {
    static const Template t = markTemplate(
        {"ImpactBlood",
         0.18f,
         {0.55f, 0.03f, 0.03f, 1},
         {0.35f, 0.0f, 0.0f, 1},
         {12, {0.6f, 0.02f, 0.02f, 1}, {0.35f, 0.0f, 0.0f, 1}, {1.0f, 3.0f}, 9.81f, 0.04f, 45.0f}});
    return t;
}

}  // namespace Impacts
