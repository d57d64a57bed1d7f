/*
 * Builds a footbridge, a cabin, a campfire and fallen logs as small trees of scene objects and
 * returns the top object of each. The first three start from `root`, which sets position and yaw,
 * and hang their parts below it in local metres, so sizes and offsets are worked out round the
 * prop's own origin. A part comes with a collider through `surfaceBlock` or `solid`, or as a bare
 * mesh through `shown`. These three props end by handing the finished tree to `mergeDrawnParts`,
 * so new parts belong before that call.
 */
#include "game/content/ForestProps.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/content/ForestModels.h"
#include "game/content/MergedParts.h"
#include "game/content/SurfaceBlock.h"
#include "game/wildlife/Lightflicker.h"
#include "game/wildlife/Rotator.h"

using namespace ww;

namespace ForestProps {

namespace {

// `kTimber` colours parts of both the bridge and the cabin, so changing it recolours both.
const glm::vec4 kTimber(0.42f, 0.29f, 0.17f, 1), kPlank(0.58f, 0.43f, 0.26f, 1),
    kLogWall(0.5f, 0.34f, 0.2f, 1);

/// A solid part that the navigation mesh treats as an obstacle (or a floor, for decks).
SceneObject& solid(Scene& scene, const char* name, SceneObject* parent, glm::vec3 at, glm::vec3 size,
                   glm::vec4 colour, const char* surface) {
    SceneObject& part = surfaceBlock(scene, name, parent, at, size, colour, surface);
    // The collider is used without a null check, so `surfaceBlock` has to attach a BoxCollider.
    // Rails, roof slabs and the window pane call `surfaceBlock` directly and do not get this flag
    // here.
    part.getComponent<BoxCollider>()->navigationStatic = true;
    return part;
}

/// A part that is only seen (a flame, a lamp's glass): no collider.
SceneObject& shown(Scene& scene, const char* name, SceneObject* parent, glm::vec3 at, Mesh mesh,
                   std::shared_ptr<Material> material) {
    // Each call moves `mesh` into a new shared Mesh, so no two parts made here share one; the
    // campfire's stones bypass this to reuse a single rock mesh.
    SceneObject& part = scene.createObject(name, parent);
    part.transform().setLocalPosition(at);
    part.addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), std::move(material));
    return part;
}

// `yaw` is in degrees; pitch and roll stay zero, so a prop stands upright on sloping ground too.
SceneObject& root(Scene& scene, const char* name, glm::vec3 at, float yaw) {
    SceneObject& o = scene.createObject(name);
    o.transform().setPosition(at);
    o.transform().setEulerAngles({0.0f, yaw, 0.0f});
    return o;
}

/// A warm point light whose intensity flickers.
void flickeringLight(Scene& scene, SceneObject& parent, glm::vec3 at, glm::vec3 colour, float range,
                     float low, float high) {
    SceneObject& glow = scene.createObject("Light", &parent);
    glow.transform().setLocalPosition(at);
    auto& light = glow.addComponent<Light>();
    light.type = Light::Type::Point;
    light.color = colour;
    light.range = range;
    auto& flicker = glow.addComponent<Lightflicker>();
    flicker.minFlickerIntensity = low;
    flicker.maxFlickerIntensity = high;
}

void bridgeRails(Scene& scene, SceneObject& bridge, float half) {
    for (float x : {-1.15f, 1.15f}) {
        // The 0.01 of slack keeps the last post should the steps round past `half`. With `half`
        // 4.5 the posts stand at -4.5, -2.25, 0, 2.25 and 4.5.
        for (float z = -half; z <= half + 0.01f; z += half / 2.0f)
            solid(scene, "RailPost", &bridge, {x, 0.55f, z}, {0.12f, 1.3f, 0.12f}, kTimber, "wood");
        // Posts reach up to 0.55 + 0.65 = 1.2 and the rail to 1.15 + 0.05 = 1.2, so their tops are
        // flush; change both heights together.
        surfaceBlock(scene, "Rail", &bridge, {x, 1.15f, 0.0f}, {0.08f, 0.1f, 2.0f * half}, kTimber, "wood");
    }
}

void cabinWalls(Scene& scene, SceneObject& cabin, float w, float d, float h) {
    // Walls are centred on the `w` by `d` outline, so their outer faces lie 0.15 beyond it. The
    // 0.16 and 0.19 offsets below build on that and must follow if `t` changes.
    const float t = 0.3f;
    // Front (-Z) with the door in the middle, 1.1 m wide and 2.1 m high.
    const float side = (w - 1.1f) / 2.0f;
    // For `w` = 5 each piece is 1.95 wide and centred 1.525 from the middle, covering 0.55 to 2.5
    // and leaving the doorway free.
    for (float s : {-1.0f, 1.0f})
        solid(scene, "FrontWall", &cabin, {s * (w - side) / 2.0f, h / 2, -d / 2}, {side, h, t}, kLogWall,
              "wood");
    // Fills 2.1 up to `h`, 0.5 m for a wall of 2.6; `h` must exceed 2.1 for the block to have any
    // height.
    solid(scene, "OverDoor", &cabin, {0, 2.1f + (h - 2.1f) / 2, -d / 2}, {1.1f, h - 2.1f, t}, kLogWall,
          "wood");
    solid(scene, "BackWall", &cabin, {0, h / 2, d / 2}, {w, h, t}, kLogWall, "wood");
    for (float s : {-1.0f, 1.0f}) {
        solid(scene, "SideWall", &cabin, {s * w / 2, h / 2, 0}, {t, h, d}, kLogWall, "wood");
        // Gable: a box turned 45 degrees about the cabin's depth axis fills the triangle under the roof.
        SceneObject& gable = solid(scene, "Gable", &cabin, {s * w / 2, h, 0},
                                   {t, d / std::sqrt(2.0f), d / std::sqrt(2.0f)}, kLogWall, "wood");
        // A square of side d / sqrt(2) has a diagonal of `d`, so once turned it spans the full
        // depth at height `h` and peaks at h + d / 2. Its lower half disappears into the side
        // wall, which is just as thick.
        gable.transform().setLocalEulerAngles({45.0f, 0.0f, 0.0f});
    }
    // Log courses: darker bands across the walls.
    for (float y = 0.35f; y < h; y += 0.45f)
        shown(scene, "Course", &cabin, {0, y, d / 2 + 0.16f}, MeshBuilder::box({w, 0.06f, 0.02f}, kTimber),
              Material::makeLit());
    // The window in the right wall: a frame and a pane of glass standing proud of the logs.
    solid(scene, "WindowFrame", &cabin, {w / 2 + 0.16f, 1.5f, 0}, {0.04f, 1.0f, 1.2f}, kTimber, "wood");
    // The frame's face is 0.18 beyond w / 2 and the pane's 0.205, so the glass shows in front of
    // the frame.
    surfaceBlock(scene, "Window", &cabin, {w / 2 + 0.19f, 1.5f, 0}, {0.03f, 0.8f, 1.0f},
                 {0.55f, 0.7f, 0.78f, 1}, "glass");
}

/// The roof and the weather vane on its ridge; returns the vane, which turns.
SceneObject& cabinRoof(Scene& scene, SceneObject& cabin, float w, float d, float h) {
    // At 45 degrees a slab is sqrt(2) times as long as its horizontal run. For `d` = 4 the run is
    // 2.5 and the length 3.54: each slab goes from 0.25 past the ridge line to 0.25 beyond the
    // wall's centre line, so the two cross at the top and overhang the eaves.
    const float slope = (d / 2 + 0.5f) * std::sqrt(2.0f);
    for (float s : {-1.0f, 1.0f}) {
        SceneObject& roof = surfaceBlock(scene, "Roof", &cabin, {0, h + d / 4 + 0.15f, s * d / 4},
                                         {w + 0.8f, 0.1f, slope}, {0.46f, 0.5f, 0.54f, 1}, "metal");
        roof.transform().setLocalEulerAngles({s * 45.0f, 0.0f, 0.0f});
    }
    // The weather vane on the ridge: a pole, and an arrow with a tail fin that turns on it.
    const float ridge = h + d / 2 + 0.3f;
    shown(scene, "VanePole", &cabin, {w / 3, ridge + 0.5f, 0},
          MeshBuilder::box({0.05f, 1.0f, 0.05f}, {0.2f, 0.2f, 0.2f, 1}), Material::makeLit());
    SceneObject& vane = scene.createObject("WeatherVane", &cabin);
    vane.transform().setLocalPosition({w / 3, ridge + 1.0f, 0});
    // The arrow and fin are children of this object, so turning it swings both about the pole.
    vane.addComponent<Rotator>().speed = 0.8f;
    surfaceBlock(scene, "Arrow", &vane, {0, 0, 0}, {0.05f, 0.05f, 1.0f}, {0.15f, 0.15f, 0.15f, 1}, "metal");
    surfaceBlock(scene, "Fin", &vane, {0, 0.08f, 0.45f}, {0.03f, 0.25f, 0.3f}, {0.15f, 0.15f, 0.15f, 1},
                 "metal");
    return vane;
}

}  // namespace

SceneObject& footbridge(Scene& scene, glm::vec3 at, float yaw) {
    SceneObject& bridge = root(scene, "Footbridge", at, yaw);
    constexpr float kHalf = 5.0f;
    for (float x : {-0.9f, 0.9f})
        solid(scene, "Beam", &bridge, {x, 0.05f, 0}, {0.2f, 0.2f, 2 * kHalf + 1.0f}, kTimber, "wood");
    int i = 0;
    // Steps of 0.5 are exact in floating point, so the plank at +5 is not lost and 21 are laid.
    // Each is 0.47 deep, which leaves gaps of 0.03.
    for (float z = -kHalf; z <= kHalf; z += 0.5f, ++i)
        solid(scene, "Plank", &bridge, {0, 0.17f, z}, {2.2f, 0.06f, 0.47f},
              kPlank * glm::vec4(glm::vec3(i % 3 == 0 ? 0.9f : 1.0f), 1.0f), "wood");
    bridgeRails(scene, bridge, kHalf - 0.5f);
    mergeDrawnParts(bridge);
    return bridge;
}

SceneObject& cabin(Scene& scene, glm::vec3 at, float yaw) {
    SceneObject& cabin = root(scene, "Cabin", at, yaw);
    constexpr float w = 5.0f, d = 4.0f, h = 2.6f;
    cabinWalls(scene, cabin, w, d, h);
    const SceneObject& vane = cabinRoof(scene, cabin, w, d, h);
    // The lantern hangs beside the door.
    shown(scene, "Lantern", &cabin, {0.9f, 2.0f, -d / 2 - 0.25f},
          MeshBuilder::box({0.18f, 0.26f, 0.18f}, {1.0f, 0.8f, 0.4f, 1}), Material::makeUnlit());
    // The light sits 0.35 in front of the lantern's centre, outside its box.
    flickeringLight(scene, cabin, {0.9f, 2.0f, -d / 2 - 0.6f}, {1.0f, 0.72f, 0.38f}, 9.0f, 0.8f, 1.8f);
    // The vane is passed separately because it keeps turning while the rest of the cabin stands
    // still.
    mergeDrawnParts(cabin, &vane);
    return cabin;
}

SceneObject& campfire(Scene& scene, glm::vec3 at) {
    SceneObject& fire = root(scene, "Campfire", at, 0.0f);
    // Nine stones stand 40 degrees apart; the 2 m rock scaled by 0.22 is about 0.44 across, which
    // nearly closes the ring.
    for (int i = 0; i < 9; ++i) {
        const float a = float(i) * 6.2831853f / 9.0f;
        SceneObject& stone = scene.createObject("Stone", &fire);
        stone.setTag("concrete");
        stone.transform().setLocalPosition({0.75f * std::cos(a), -0.05f, 0.75f * std::sin(a)});
        stone.transform().setLocalScale(glm::vec3(0.22f));
        stone.addComponent<MeshRenderer>(ForestModels::rock(),
                                         Material::makeLit(glm::vec4(0.7f, 0.68f, 0.66f, 1)));
    }
    // The four logs share one foot at the centre, each tilted 35 degrees and given a yaw a quarter
    // turn from the last.
    for (int i = 0; i < 4; ++i) {
        SceneObject& log = shown(scene, "FireLog", &fire, {0, 0, 0},
                                 MeshBuilder::cylinder(0.07f, 0.06f, 0.9f, 6, {0.3f, 0.2f, 0.12f, 1}, true),
                                 Material::makeLit());
        log.setTag("wood");
        log.transform().setLocalEulerAngles({35.0f, float(i) * 90.0f, 0.0f});
    }
    // Glowing embers, then tongues of flame round a bright core, each its own height and lean.
    shown(scene, "Embers", &fire, {0, 0.02f, 0},
          MeshBuilder::cylinder(0.55f, 0.5f, 0.06f, 9, {1.0f, 0.3f, 0.05f, 1}), Material::makeUnlit());
    const glm::vec4 flames[] = {
        {1.0f, 0.36f, 0.06f, 1}, {1.0f, 0.55f, 0.12f, 1}, {1.0f, 0.75f, 0.25f, 1}, {1.0f, 0.92f, 0.55f, 1}};
    // Flame 0 is the core: centred, tallest and palest. The other six stand 0.22 out, stepping 2.4
    // radians (about 137 degrees) so that none lands on another, with heights from 0.78 to 1.18.
    for (int i = 0; i < 7; ++i) {
        const float a = float(i) * 2.4f, r = i == 0 ? 0.0f : 0.22f;
        SceneObject& flame =
            shown(scene, "Flame", &fire, {r * std::cos(a), 0.05f, r * std::sin(a)},
                  MeshBuilder::cone(i == 0 ? 0.3f : 0.16f, i == 0 ? 1.3f : 0.7f + 0.08f * float(i), 5,
                                    flames[i == 0 ? 3 : i % 3]),
                  Material::makeUnlit());
        flame.transform().setLocalEulerAngles({8.0f * std::sin(a), 0.0f, 8.0f * std::cos(a)});
    }
    flickeringLight(scene, fire, {0, 1.0f, 0}, {1.0f, 0.55f, 0.25f}, 22.0f, 1.6f, 3.2f);
    mergeDrawnParts(fire);
    return fire;
}

// `from` and `to` must differ, because the direction is divided by the length between them. Both
// are world positions, even with a `parent`.
SceneObject& fallenLog(Scene& scene, glm::vec3 from, glm::vec3 to, float radius, SceneObject* parent) {
    const glm::vec3 along = to - from;
    const float length = glm::length(along);
    const glm::vec3 mid = (from + to) * 0.5f;
    SceneObject& log = scene.createObject("FallenLog", parent);
    log.setTag("wood");
    // Raises the axis by 0.66 of the radius, so a level log sinks about a third of its radius
    // below the line between its ends.
    log.transform().setPosition(mid + glm::vec3(0.0f, radius * 0.66f, 0.0f));
    // The cylinder stands along its own up axis: turn that axis onto the line from `from` to `to`.
    log.transform().setRotation(glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), along / length));
    // The cylinder mesh starts at its base, so it is shifted down by half its length to centre it
    // on the log's origin, where the collider is.
    SceneObject& body =
        shown(scene, "Bark", &log, {0, -length / 2, 0},
              MeshBuilder::cylinder(radius, radius * 0.85f, length, 7, {0.4f, 0.3f, 0.2f, 1}, true),
              Material::makeLit());
    body.setTag("wood");
    auto& c = log.addComponent<CylinderCollider>();
    // The collider keeps the full radius along its length, although the bark tapers to 0.85 of it.
    c.radius = radius;
    c.height = length;
    c.navigationStatic = true;
    return log;
}

}  // namespace ForestProps
