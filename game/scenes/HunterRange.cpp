// The hunter's sandbox: a flat clearing in a pine wood with a hunting stand and its ladder, a stack of
// crates and a row of targets, one for each surface the weapons tell apart ("wood", "metal", "glass",
// "concrete", "water", "flesh"). The hunter is the game's own template, walked with WASD and the mouse.

#include "game/scenes/HunterRange.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/noise.hpp>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/HeightfieldCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/content/ForestModels.h"
#include "game/content/Forests.h"
#include "game/content/Hunter.h"
#include "game/content/HuntingStand.h"
#include "game/content/SurfaceBlock.h"
#include "game/player/weaponselector.h"
#include "game/scenes/RangeControls.h"
#include "game/scenes/SceneUi.h"
#include "game/widgets/GameUiKit.h"

using namespace ww;

namespace {

constexpr float kSize = 120.0f;
/// Grenades the range hands out, whatever the shop sold.
constexpr int kRangeGrenades = 5;
constexpr int kCells = 96;
/// Metres from the middle within which the ground is flat.
constexpr float kFlat = 22.0f;

float groundHeight(float x, float z) {
    const float r = std::sqrt(x * x + z * z);
    const float hills =
        3.0f * glm::perlin(glm::vec2(x, z) * 0.03f) + 0.8f * glm::perlin(glm::vec2(x, z) * 0.1f);
    return hills * std::clamp((r - kFlat) / 20.0f, 0.0f, 1.0f);
}

std::shared_ptr<Mesh> share(Mesh mesh) {
    return std::make_shared<Mesh>(std::move(mesh));
}

void buildGround(Scene& scene) {
    std::vector<float> heights;
    for (int j = 0; j <= kCells; ++j)
        for (int i = 0; i <= kCells; ++i)
            heights.push_back(groundHeight(-kSize / 2 + i * kSize / kCells, -kSize / 2 + j * kSize / kCells));
    const ForestPalette& palette = Forests::of(1).palette;
    auto colour = [&palette](glm::vec3 p, float upness) {
        const float n = 0.5f + 0.5f * glm::perlin(glm::vec2(p.x, p.z) * 0.15f);
        const glm::vec3 grass = glm::mix(palette.grass, palette.grassPatch, n);
        return glm::vec4(upness > 0.8f ? grass : palette.rock, 1.0f);
    };
    SceneObject& ground = scene.createObject("Ground");
    ground.addComponent<MeshRenderer>(share(MeshBuilder::terrain(heights, kCells, {kSize, kSize}, colour)),
                                      Material::makeLit());
    auto& field = ground.addComponent<HeightfieldCollider>();
    field.cells = kCells;
    field.size = {kSize, kSize};
    field.heights = std::move(heights);
    field.navigationStatic = true;
}

/// Pines all round the clearing, drawn instanced; each trunk is a "wood" collider.
void plantTrees(Scene& scene) {
    SceneObject& wood = scene.createObject("Pines");
    auto& pines =
        wood.addComponent<InstancedMeshRenderer>(ForestModels::tree(TreeKind::Pine), Material::makeLit());
    pines.lods = {{40.0f, ForestModels::treeLod(TreeKind::Pine)}};
    for (int i = 0; i < 260; ++i) {
        const float angle = Random::range(0.0f, 6.2831853f);
        const float radius = Random::range(16.0f, kSize / 2 - 2.0f);
        const glm::vec3 at(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
        const float scale = Random::range(0.8f, 1.4f);
        const float y = groundHeight(at.x, at.z) - 0.1f;
        glm::mat4 m = glm::translate(glm::mat4(1.0f), {at.x, y, at.z});
        m = glm::rotate(m, angle * 5.0f, {0, 1, 0});
        pines.addInstance(glm::scale(m, glm::vec3(scale)),
                          glm::vec4(glm::vec3(Random::range(0.85f, 1.1f)), 1));
        SceneObject& trunk = scene.createObject("Trunk", &wood);
        trunk.setTag("wood");
        trunk.transform().setPosition({at.x, y, at.z});
        auto& c = trunk.addComponent<CylinderCollider>();
        c.radius = 0.25f * scale;
        c.height = 8.0f * scale;
        c.center = {0, 4.0f * scale, 0};
        c.navigationStatic = true;
    }
}

void stackCrates(Scene& scene, glm::vec3 at) {
    const glm::vec4 crate(0.72f, 0.52f, 0.28f, 1);
    for (int i = 0; i < 6; ++i) {
        const glm::vec3 p = at + glm::vec3((i % 3) * 0.9f - (i / 3) * 0.45f, 0.4f + (i / 3) * 0.8f, 0.0f);
        SceneObject& box = surfaceBlock(scene, "Crate", nullptr, p, {0.8f, 0.8f, 0.8f}, crate, "wood");
        box.transform().setEulerAngles({0, float(i) * 11.0f, 0});
        box.addComponent<Rigidbody>().mass = 8.0f;
    }
}

/// A row of targets, one per surface, at `z`: wood, metal, glass, concrete and flesh from left to right.
void buildTargets(Scene& scene, float z) {
    surfaceBlock(scene, "Board", nullptr, {-6, 1.0f, z}, {1.2f, 1.2f, 0.1f}, {0.8f, 0.66f, 0.42f, 1}, "wood");
    surfaceBlock(scene, "BoardPost", nullptr, {-6, 0.2f, z}, {0.12f, 0.4f, 0.12f}, {0.45f, 0.31f, 0.18f, 1},
                 "wood");
    surfaceBlock(scene, "SteelPlate", nullptr, {-2, 0.9f, z}, {1.0f, 1.4f, 0.05f}, {0.55f, 0.58f, 0.62f, 1},
                 "metal");
    // A pane of glass in a wooden frame, between the steel and the concrete.
    SceneObject& pane = surfaceBlock(scene, "GlassPane", nullptr, {0, 1.1f, z}, {1.0f, 1.2f, 0.03f},
                                     {0.7f, 0.85f, 0.92f, 1}, "glass");
    for (float x : {-0.53f, 0.53f})
        surfaceBlock(scene, "Frame", &pane, {x, -0.25f, 0}, {0.06f, 1.7f, 0.06f}, {0.45f, 0.31f, 0.18f, 1},
                     "wood");
    surfaceBlock(scene, "ConcreteBlock", nullptr, {2, 0.6f, z}, {1.6f, 1.2f, 0.8f}, {0.66f, 0.65f, 0.62f, 1},
                 "concrete");
    // A standing dummy of a deer: body, neck and head, all of it "flesh".
    SceneObject& dummy = surfaceBlock(scene, "DeerDummy", nullptr, {6, 1.1f, z}, {1.4f, 0.6f, 0.5f},
                                      {0.58f, 0.37f, 0.22f, 1}, "flesh");
    surfaceBlock(scene, "Neck", &dummy, {0.75f, 0.45f, 0}, {0.25f, 0.6f, 0.25f}, {0.58f, 0.37f, 0.22f, 1},
                 "flesh");
    surfaceBlock(scene, "Head", &dummy, {0.95f, 0.75f, 0}, {0.45f, 0.25f, 0.22f}, {0.5f, 0.32f, 0.19f, 1},
                 "flesh");
    for (float x : {-0.55f, 0.55f})
        surfaceBlock(scene, "Leg", &dummy, {x, -0.7f, 0}, {0.12f, 0.8f, 0.12f}, {0.35f, 0.22f, 0.13f, 1},
                     "flesh");
}

/// A shallow pond: a "water" slab in a frame of stones.
void buildPond(Scene& scene, glm::vec3 at) {
    surfaceBlock(scene, "Pond", nullptr, at + glm::vec3(0, 0.02f, 0), {5.0f, 0.04f, 3.5f},
                 {0.2f, 0.42f, 0.55f, 1}, "water");
    for (int i = 0; i < 10; ++i) {
        const float a = float(i) * 0.628f;
        surfaceBlock(scene, "Stone", nullptr, at + glm::vec3(2.7f * std::cos(a), 0.1f, 1.95f * std::sin(a)),
                     {0.5f, 0.25f, 0.4f}, {0.5f, 0.5f, 0.48f, 1}, "concrete");
    }
}

void buildSun(Scene& scene) {
    SceneObject& sun = scene.createObject("Sun");
    auto& light = sun.addComponent<Light>();
    light.type = Light::Type::Directional;
    sun.transform().lookAt(scene.service<RenderSettings>().sunDirection);
}

/// The crosshair, the ammunition read-out and a line of help, wired to the hunter's selector.
void buildOverlay(Scene& scene, SceneObject& hunter) {
    SceneObject& canvas = UiBuilder::canvas(scene);
    // The level's touch controls, under everything else, for a finger on a touch screen.
    SceneObject& touch = GameUiKit::touchControls(canvas);
    GameUiKit::fireButtons(touch);
    touch.setActive(false);
    SceneObject& crosshair = sceneui::crosshair(scene, canvas);
    Text& help =
        UiBuilder::label(canvas, "Help",
                         "WASD walk  Shift run  C crouch  Space jump (also onto the ladder)  Q/E weapons  "
                         "Left fire  Right aim  R reload  G grenade  V knife",
                         {0, 0}, {24, 16}, {1232, 40}, Text::Font::Hud, 26.0f);
    help.align = Text::Align::Left;
    help.shadowOffset = {0.0f, 2.0f};
    Text& ammo = UiBuilder::label(canvas, "Ammo", "", {0, 1}, {32, -80}, {260, 56}, Text::Font::Hud, 44.0f);
    ammo.align = Text::Align::Left;
    ammo.shadowOffset = {0.0f, 2.0f};
    Text& grenades =
        UiBuilder::label(canvas, "Grenades", "", {0, 1}, {32, -136}, {260, 48}, Text::Font::Hud, 36.0f);
    grenades.align = Text::Align::Left;
    grenades.shadowOffset = {0.0f, 2.0f};
    if (auto* selector = hunter.getComponent<weaponselector>()) {
        selector->AIM = crosshair;
        selector->ammotext = ammo;
        selector->grenadetext = grenades;
        selector->grenade = std::max(selector->grenade, kRangeGrenades);
    }
    canvas.addComponent<RangeControls>().touchControls = touch;
}

}  // namespace

void buildHunterRange(ww::Scene& scene) {
    scene.service<RenderSettings>().apply(Forests::of(1).look);
    buildGround(scene);
    plantTrees(scene);
    instantiate(huntingStandTemplate(), {-7, 0, -6});
    stackCrates(scene, {4, 0, -5});
    buildTargets(scene, -16.0f);
    buildPond(scene, {9, 0, 4});
    buildSun(scene);
    buildOverlay(scene, instantiate(hunterTemplate(), {0, 0.05f, 8}));
}
