// The clearing is all procedural: rolling ground from layered noise, a ring of instanced pines and rocks
// around an open meadow, and the game's stag grazing on it.
#include "game/content/MenuClearing.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/noise.hpp>
#include <memory>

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
#include "engine/scene/Template.h"
#include "game/content/Animals.h"
#include "game/content/ForestModels.h"
#include "game/content/Forests.h"
#include "game/widgets/MainMenuFox.h"
#include "game/widgets/MenuCameraRotate.h"

using ww::MeshBuilder;

namespace {

// Serves both as the height function of the ground mesh and as the base height of every planted
// instance, so a change here moves both together. Two noise layers are summed, a broad one
// repeating about every 29 units and a finer one about every 9. The fade is 0 up to radius 6 and
// full from radius 26; at radius 16 it is (16 - 6) / 20 = 0.5, half the hill height.
float groundHeight(float x, float z) {
    const float r = std::sqrt(x * x + z * z);
    const float hills =
        1.6f * glm::perlin(glm::vec2(x, z) * 0.035f) + 0.5f * glm::perlin(glm::vec2(x, z) * 0.11f);
    return hills * std::clamp((r - 6.0f) / 20.0f, 0.0f, 1.0f);  // the meadow stays flat
}

std::shared_ptr<ww::Mesh> share(ww::Mesh mesh) {
    return std::make_shared<ww::Mesh>(std::move(mesh));
}

void plantForest(ww::Scene& scene) {
    ww::SceneObject& forest = scene.createObject("Pines");
    auto& pines = forest.addComponent<ww::InstancedMeshRenderer>(
        ForestModels::tree(Forests::of(1).trees.front()), ww::Material::makeLit());
    pines.lods = {{40.0f, ForestModels::treeLod(Forests::of(1).trees.front())}};
    ww::SceneObject& stones = scene.createObject("Rocks");
    auto& rocks =
        stones.addComponent<ww::InstancedMeshRenderer>(ForestModels::rock(), ww::Material::makeLit());
    // Angle and radius are both drawn evenly, so the pines stand denser near the inner edge than
    // far out. The inner radius of 13 leaves room for the camera, which circles at radius 10.
    for (int i = 0; i < 320; ++i) {
        const float angle = ww::Random::range(0.0f, 6.2831853f);
        const float radius = ww::Random::range(13.0f, 60.0f);
        const glm::vec3 at(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
        const float scale = ww::Random::range(0.8f, 1.5f);
        // Sunk by 0.1 so the foot of a trunk does not hover where the ground slopes. Each glm call
        // multiplies on the right, so a vertex is scaled first, then turned, then moved into
        // place; another order would swing or stretch the position too.
        glm::mat4 m = glm::translate(glm::mat4(1.0f), {at.x, groundHeight(at.x, at.z) - 0.1f, at.z});
        // The turn is derived from the placement angle instead of a further random draw: a pine at
        // 1 radian is turned by 3 radians, so neighbours around the ring do not all show the same
        // side.
        m = glm::rotate(m, angle * 3.0f, {0, 1, 0});
        m = glm::scale(m, glm::vec3(scale * ww::Random::range(0.9f, 1.1f), scale, scale));
        const float shade = ww::Random::range(0.85f, 1.1f);
        pines.addInstance(m, {shade, shade, shade, 1.0f});
    }
    // Shrubs at the meadow's edge, between the rocks and the trees.
    auto& bushes = scene.createObject("Bushes").addComponent<ww::InstancedMeshRenderer>(
        ForestModels::bush(), ww::Material::makeLit());
    for (int i = 0; i < 30; ++i) {
        const float angle = ww::Random::range(0.0f, 6.2831853f);
        const float radius = ww::Random::range(9.0f, 16.0f);
        const glm::vec3 at(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
        glm::mat4 m = glm::translate(glm::mat4(1.0f), {at.x, groundHeight(at.x, at.z), at.z});
        bushes.addInstance(glm::scale(m, glm::vec3(ww::Random::range(0.7f, 1.3f))));
    }
    // Stones start at radius 7, outside the flat middle where the stag stands. Each axis is scaled
    // on its own, with height kept to 0.5 at most, so one rock mesh yields many low, uneven
    // shapes.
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

/// The stag grazing at the left of the first view, side on and turned a little towards the camera; the
/// turning rig then carries it across behind the cards and round again.
void placeStag(ww::Scene& scene) {
    ww::SceneObject& stag = Animals::stag().build(scene);
    // This spot is about 4.8 units from the origin, inside the radius of 6 where groundHeight is
    // zero, so a y of 0 puts the stag on the ground. Moved further out, it would need groundHeight
    // for its y.
    stag.transform().setPosition({-3.2f, 0.0f, 3.6f});
    stag.transform().setEulerAngles({0.0f, -80.0f, 0.0f});
    stag.addComponent<MainMenuFox>().animationName = "idle";
}

}  // namespace

ww::Camera& buildMenuClearing(ww::Scene& scene) {
    // The clearing lies in the first forest, under its morning sky.
    scene.service<ww::RenderSettings>().apply(Forests::of(1).look);

    ww::SceneObject& ground = scene.createObject("Ground");
    ground.addComponent<ww::MeshRenderer>(
        share(MeshBuilder::terrain(groundHeight, {140.0f, 140.0f}, 70,
                                   [](glm::vec3 p, float upness) {
                                       // Slow noise shifts red and green a little around the base
                                       // grass colour, which keeps the meadow from looking like
                                       // one flat sheet. Where upness is 0.85 or less the grass
                                       // gives way to bare brown earth, with no blend between
                                       // them.
                                       const float n = glm::perlin(glm::vec2(p.x, p.z) * 0.2f);
                                       const glm::vec4 grass(0.30f + 0.05f * n, 0.52f + 0.06f * n, 0.20f,
                                                             1.0f);
                                       return upness > 0.85f ? grass : glm::vec4(0.42f, 0.36f, 0.24f, 1.0f);
                                   })),
        ww::Material::makeLit());
    plantForest(scene);
    placeStag(scene);

    ww::SceneObject& sun = scene.createObject("Sun");
    auto& light = sun.addComponent<ww::Light>();
    light.type = ww::Light::Type::Directional;
    // The direction is read back from the render settings, so the forest's look has to be applied
    // before this line for the light to agree with the sky.
    sun.transform().lookAt(scene.service<ww::RenderSettings>().sunDirection);

    ww::SceneObject& rig = scene.createObject("CameraRig");
    rig.addComponent<MenuCameraRotate>();
    // The eye is a child of the rig, which stays at the origin, so turning the rig carries the eye
    // round a circle of radius 10 at height 2.6. It is placed before it is aimed because lookAt
    // depends on where it stands.
    ww::SceneObject& eye = scene.createObject("Main Camera", &rig);
    eye.setTag("MainCamera");
    eye.transform().setLocalPosition({0.0f, 2.6f, 10.0f});
    eye.transform().lookAt({0.0f, 1.4f, 0.0f});
    auto& camera = eye.addComponent<ww::Camera>();
    camera.fieldOfView = 50.0f;
    return camera;
}
