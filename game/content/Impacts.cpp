// Until the effects layer draws particles, an impact is its mark alone: a thin quad a few millimetres off
// the surface (so it never fights the surface's depth), with a darker core, removed after a while.

#include "game/content/Impacts.h"

#include <memory>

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

struct Mark {
    const char* name;
    float size;
    glm::vec4 rim, core;
};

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
                        Engine::current().destroy(root, kLifetime);
                        return root;
                    }};
}

}  // namespace

namespace Impacts {

const Template& ground() {
    static const Template t =
        markTemplate({"ImpactGround", 0.16f, {0.25f, 0.2f, 0.14f, 1}, {0.08f, 0.07f, 0.05f, 1}});
    return t;
}

const Template& wood() {
    static const Template t =
        markTemplate({"ImpactWood", 0.1f, {0.86f, 0.74f, 0.52f, 1}, {0.16f, 0.1f, 0.05f, 1}});
    return t;
}

const Template& metal() {
    static const Template t =
        markTemplate({"ImpactMetal", 0.07f, {0.85f, 0.86f, 0.88f, 1}, {0.3f, 0.3f, 0.32f, 1}});
    return t;
}

const Template& concrete() {
    static const Template t =
        markTemplate({"ImpactConcrete", 0.12f, {0.82f, 0.8f, 0.76f, 1}, {0.35f, 0.34f, 0.33f, 1}});
    return t;
}

const Template& water() {
    static const Template t =
        markTemplate({"ImpactWater", 0.35f, {0.75f, 0.85f, 0.9f, 1}, {0.3f, 0.5f, 0.62f, 1}});
    return t;
}

const Template& glass() {
    static const Template t =
        markTemplate({"ImpactGlass", 0.12f, {0.95f, 0.97f, 1.0f, 1}, {0.6f, 0.65f, 0.7f, 1}});
    return t;
}

const Template& blood() {
    static const Template t =
        markTemplate({"ImpactBlood", 0.18f, {0.55f, 0.03f, 0.03f, 1}, {0.35f, 0.0f, 0.0f, 1}});
    return t;
}

}  // namespace Impacts
