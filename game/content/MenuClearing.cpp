// The clearing is all procedural: rolling ground from layered noise, a ring of instanced pines and rocks
// around an open meadow, and a stag built from parts whose neck, head and tail a looping clip moves.
#include "game/content/MenuClearing.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/noise.hpp>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "game/content/Forests.h"
#include "game/widgets/MainMenuFox.h"
#include "game/widgets/MenuCameraRotate.h"

using ww::MeshBuilder;

namespace {

float groundHeight(float x, float z) {
    const float r = std::sqrt(x * x + z * z);
    const float hills =
        1.6f * glm::perlin(glm::vec2(x, z) * 0.035f) + 0.5f * glm::perlin(glm::vec2(x, z) * 0.11f);
    return hills * std::clamp((r - 6.0f) / 20.0f, 0.0f, 1.0f);  // the meadow stays flat
}

std::shared_ptr<ww::Mesh> share(ww::Mesh mesh) {
    return std::make_shared<ww::Mesh>(std::move(mesh));
}

ww::SceneObject& part(ww::Scene& scene, const char* name, ww::SceneObject* parent, ww::Mesh mesh,
                      glm::vec3 at, const std::shared_ptr<ww::Material>& material) {
    ww::SceneObject& o = scene.createObject(name, parent);
    o.transform().setLocalPosition(at);
    o.addComponent<ww::MeshRenderer>(share(std::move(mesh)), material);
    return o;
}

/// A low-poly pine: a trunk and three stacked cones.
ww::Mesh pineMesh() {
    ww::Mesh tree = MeshBuilder::cylinder(0.22f, 0.16f, 2.2f, 6, {0.36f, 0.23f, 0.13f, 1.0f});
    const glm::vec4 needles[] = {
        {0.11f, 0.33f, 0.17f, 1.0f}, {0.14f, 0.39f, 0.19f, 1.0f}, {0.18f, 0.45f, 0.21f, 1.0f}};
    for (int i = 0; i < 3; ++i) {
        const float y = 1.4f + 1.5f * float(i);
        tree.append(MeshBuilder::cone(2.1f - 0.5f * float(i), 2.8f - 0.3f * float(i), 7, needles[i]),
                    glm::translate(glm::mat4(1.0f), {0.0f, y, 0.0f}));
    }
    tree.flatten();
    return tree;
}

void plantForest(ww::Scene& scene) {
    ww::SceneObject& forest = scene.createObject("Pines");
    auto& pines = forest.addComponent<ww::InstancedMeshRenderer>(share(pineMesh()), ww::Material::makeLit());
    ww::SceneObject& stones = scene.createObject("Rocks");
    ww::Mesh rock = MeshBuilder::sphere(1.0f, 6, 4, {0.52f, 0.52f, 0.50f, 1.0f}, true);
    auto& rocks =
        stones.addComponent<ww::InstancedMeshRenderer>(share(std::move(rock)), ww::Material::makeLit());
    for (int i = 0; i < 320; ++i) {
        const float angle = ww::Random::range(0.0f, 6.2831853f);
        const float radius = ww::Random::range(13.0f, 60.0f);
        const glm::vec3 at(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
        const float scale = ww::Random::range(0.8f, 1.5f);
        glm::mat4 m = glm::translate(glm::mat4(1.0f), {at.x, groundHeight(at.x, at.z) - 0.1f, at.z});
        m = glm::rotate(m, angle * 3.0f, {0, 1, 0});
        m = glm::scale(m, glm::vec3(scale * ww::Random::range(0.9f, 1.1f), scale, scale));
        const float shade = ww::Random::range(0.85f, 1.1f);
        pines.addInstance(m, {shade, shade, shade, 1.0f});
    }
    for (int i = 0; i < 24; ++i) {
        const float angle = ww::Random::range(0.0f, 6.2831853f);
        const float radius = ww::Random::range(7.0f, 20.0f);
        const glm::vec3 at(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
        glm::mat4 m = glm::translate(glm::mat4(1.0f), {at.x, groundHeight(at.x, at.z), at.z});
        m = glm::scale(m, glm::vec3(ww::Random::range(0.3f, 0.9f), ww::Random::range(0.2f, 0.5f),
                                    ww::Random::range(0.3f, 0.8f)));
        rocks.addInstance(m);
    }
}

/// The stag's grazing loop: the neck dips to the grass and comes up to look round; the tail flicks.
std::shared_ptr<const ww::AnimationClip> grazeClip() {
    auto clip = std::make_shared<ww::AnimationClip>("Graze", 6.0f);
    clip->rotationKeyEuler("Neck", 0.0f, {-20, 0, 0})
        .rotationKeyEuler("Neck", 1.5f, {-70, 0, 0})
        .rotationKeyEuler("Neck", 3.0f, {-68, 5, 0})
        .rotationKeyEuler("Neck", 4.2f, {-15, 0, 0})
        .rotationKeyEuler("Neck", 5.2f, {-12, 25, 0})
        .rotationKeyEuler("Neck", 6.0f, {-20, 0, 0})
        .rotationKeyEuler("Tail", 0.0f, {20, 0, 0})
        .rotationKeyEuler("Tail", 0.3f, {20, 0, 30})
        .rotationKeyEuler("Tail", 0.6f, {20, 0, -30})
        .rotationKeyEuler("Tail", 0.9f, {20, 0, 0})
        .rotationKeyEuler("Tail", 6.0f, {20, 0, 0});
    return clip;
}

void buildStag(ww::Scene& scene, glm::vec3 at) {
    const auto coat = ww::Material::makeLit({0.55f, 0.35f, 0.20f, 1.0f});
    const auto dark = ww::Material::makeLit({0.25f, 0.16f, 0.10f, 1.0f});
    const auto antler = ww::Material::makeLit({0.86f, 0.80f, 0.66f, 1.0f});
    ww::SceneObject& stag = scene.createObject("Stag");
    stag.transform().setPosition(at);
    stag.transform().setEulerAngles({0, 35, 0});
    part(scene, "Body", &stag, MeshBuilder::capsule(0.42f, 1.9f, 8), {0, 1.25f, 0}, coat)
        .transform()
        .setLocalEulerAngles({90, 0, 0});
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 hip((i % 2 ? 0.22f : -0.22f), 1.0f, (i < 2 ? -0.62f : 0.62f));
        part(scene, "Leg", &stag, MeshBuilder::cylinder(0.07f, 0.09f, 1.0f, 6), hip - glm::vec3(0, 1.0f, 0),
             dark);
    }
    ww::SceneObject& neck =
        part(scene, "Neck", &stag, MeshBuilder::cylinder(0.16f, 0.2f, 0.8f, 7), {0, 1.45f, -0.85f}, coat);
    ww::SceneObject& head =
        part(scene, "Head", &neck, MeshBuilder::box({0.28f, 0.3f, 0.55f}), {0, 0.8f, -0.12f}, coat);
    for (float side : {-1.0f, 1.0f}) {
        ww::SceneObject& beam = part(scene, "Antler", &head, MeshBuilder::cylinder(0.03f, 0.04f, 0.7f, 5),
                                     {0.1f * side, 0.12f, 0.08f}, antler);
        beam.transform().setLocalEulerAngles({-15, 0, -35 * side});
        part(scene, "Tine", &beam, MeshBuilder::cylinder(0.02f, 0.03f, 0.35f, 5), {0, 0.35f, 0}, antler)
            .transform()
            .setLocalEulerAngles({-40, 0, 0});
    }
    part(scene, "Tail", &stag, MeshBuilder::cone(0.08f, 0.25f, 5, glm::vec4(1.0f)), {0, 1.45f, 1.05f}, coat);
    auto& player = stag.addComponent<ww::AnimationPlayer>();
    player.addClip(grazeClip());
    stag.addComponent<MainMenuFox>().animationName = "Graze";
}

}  // namespace

ww::Camera& buildMenuClearing(ww::Scene& scene) {
    // The clearing lies in the first forest, under its morning sky.
    scene.service<ww::RenderSettings>().apply(Forests::of(1).look);

    ww::SceneObject& ground = scene.createObject("Ground");
    ground.addComponent<ww::MeshRenderer>(
        share(MeshBuilder::terrain(groundHeight, {140.0f, 140.0f}, 70,
                                   [](glm::vec3 p, float upness) {
                                       const float n = glm::perlin(glm::vec2(p.x, p.z) * 0.2f);
                                       const glm::vec4 grass(0.30f + 0.05f * n, 0.52f + 0.06f * n, 0.20f,
                                                             1.0f);
                                       return upness > 0.85f ? grass : glm::vec4(0.42f, 0.36f, 0.24f, 1.0f);
                                   })),
        ww::Material::makeLit());
    plantForest(scene);
    // Off the rig's axis, so the turning camera brings the stag past the cards and round again.
    buildStag(scene, {-5.5f, 0.0f, 1.5f});

    ww::SceneObject& sun = scene.createObject("Sun");
    auto& light = sun.addComponent<ww::Light>();
    light.type = ww::Light::Type::Directional;
    sun.transform().lookAt(scene.service<ww::RenderSettings>().sunDirection);

    ww::SceneObject& rig = scene.createObject("CameraRig");
    rig.addComponent<MenuCameraRotate>();
    ww::SceneObject& eye = scene.createObject("Main Camera", &rig);
    eye.setTag("MainCamera");
    eye.transform().setLocalPosition({0.0f, 2.6f, 10.0f});
    eye.transform().lookAt({0.0f, 1.4f, 0.0f});
    auto& camera = eye.addComponent<ww::Camera>();
    camera.fieldOfView = 50.0f;
    return camera;
}
