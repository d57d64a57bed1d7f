// A forest stage: rolling ground from two crossed waves (the shape the physics and navigation benchmarks
// measure), 1,500 of the forest's trees scattered with its seed outside a glade where the hunter stands,
// their trunks colliders for the navigation mesh and the weapons, the trees drawn instanced. Every heavy
// part is a step of its own so an asynchronous load spreads it over frames.

#include "game/scenes/ForestScene.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/HeightfieldCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSteps.h"
#include "game/content/ForestModels.h"
#include "game/content/Forests.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"
#include "game/menus/LevelHomeKey.h"

namespace {

constexpr float kSize = 256.0f;
constexpr int kCells = 256;
/// Ground tiles per side.
constexpr int kTiles = 4;
constexpr int kTrees = 1500;
/// Trees planted per build step: a few milliseconds each.
constexpr int kTreesPerStep = 300;
constexpr float kTrunkHeight = 10.0f;
/// No tree within this many metres of where the hunter stands.
constexpr float kGladeRadius = 7.0f;
const glm::vec3 kStandAt{0.0f, 0.0f, 0.0f};
/// The trunk radius of the game's tree meshes, which a tree's instance is widened from.
constexpr float kMeshTrunkRadius = 0.2f;

float groundHeight(float x, float z) {
    return 2.0f * std::sin(x / 23.0f) * std::cos(z / 31.0f) + 0.6f * std::sin((x + z) / 9.0f);
}

/// Where the trees stand and how thick their trunks are, the same on every run of a forest.
struct Tree {
    glm::vec3 base;
    float radius;
};

std::vector<Tree> scatterTrees(uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(-kSize * 0.5f + 2.0f, kSize * 0.5f - 2.0f), radius(0.2f, 0.5f);
    std::vector<Tree> trees;
    while (int(trees.size()) < kTrees) {
        const float x = pos(rng), z = pos(rng), r = radius(rng);
        if (std::hypot(x - kStandAt.x, z - kStandAt.z) > kGladeRadius)
            trees.push_back({{x, groundHeight(x, z), z}, r});
    }
    return trees;
}

/// Builds ground tile (tx, tz) of the kTiles x kTiles that make the forest floor: a heightfield collider
/// and its terrain mesh. Tiles keep each step short (the collider's edge smoothing is the slow part) and
/// let the renderer cull the ground piece by piece.
void buildGroundTile(ww::Scene& scene, const Forest& forest, int tx, int tz) {
    constexpr int cells = kCells / kTiles;
    constexpr float size = kSize / kTiles;
    const glm::vec3 centre{-kSize * 0.5f + size * (float(tx) + 0.5f), 0.0f,
                           -kSize * 0.5f + size * (float(tz) + 0.5f)};
    ww::SceneObject& ground = scene.createObject("Terrain");
    ground.transform().setPosition(centre);
    auto& field = ground.addComponent<ww::HeightfieldCollider>();
    field.cells = cells;
    field.size = {size, size};
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            field.heights.push_back(
                groundHeight(centre.x + float(x) - size * 0.5f, centre.z + float(z) - size * 0.5f));
    field.navigationStatic = true;
    const ForestPalette palette = forest.palette;
    auto colour = [palette, centre](glm::vec3 p, float up) {
        const glm::vec3 at = p + centre;
        const float patch = 0.5f + 0.5f * std::sin(at.x * 0.07f) * std::cos(at.z * 0.05f);
        const glm::vec3 grass = glm::mix(palette.grass, palette.grassPatch, patch);
        return glm::vec4(glm::mix(palette.rock, grass, glm::smoothstep(0.8f, 0.93f, up)), 1.0f);
    };
    ground.addComponent<ww::MeshRenderer>(
        std::make_shared<ww::Mesh>(ww::MeshBuilder::terrain(field.heights, cells, {size, size}, colour)),
        ww::Material::makeLit());
}

/// Builds the colliders the last step made, so their cost stays in the step after it rather than piling
/// up in the next physics step (a step's components are created only when it returns).
void buildColliders(ww::Scene& scene) {
    scene.service<ww::PhysicsWorld>().buildPending();
}

/// Plants trees [first, last): a trunk collider each, and an instance of the forest's tree.
void plantTrees(ww::Scene& scene, const std::vector<Tree>& trees, size_t first, size_t last) {
    ww::SceneObject* crowns = scene.find("Trees");
    auto* drawn = crowns ? crowns->getComponent<ww::InstancedMeshRenderer>() : nullptr;
    for (size_t i = first; i < last; ++i) {
        const Tree& t = trees[i];
        ww::SceneObject& trunk = scene.createObject("Trunk", crowns);
        // Sunk half a metre so no gap opens under the trunk on a slope.
        trunk.transform().setPosition(t.base + glm::vec3(0.0f, kTrunkHeight * 0.5f - 0.5f, 0.0f));
        auto& c = trunk.addComponent<ww::CylinderCollider>();
        c.radius = t.radius;
        c.height = kTrunkHeight;
        c.navigationStatic = true;
        if (drawn) {
            // As wide as its collider; thicker trees are a little taller too.
            const float wide = t.radius / kMeshTrunkRadius;
            glm::mat4 m = glm::translate(glm::mat4(1.0f), t.base - glm::vec3(0.0f, 0.2f, 0.0f));
            m = glm::rotate(m, float(i) * 2.4f, {0.0f, 1.0f, 0.0f});
            drawn->addInstance(glm::scale(m, {wide, 1.0f + t.radius, wide}), glm::vec4(1.0f));
        }
    }
}

void placeView(ww::Scene& scene) {
    ww::SceneObject& eye = scene.createObject("Main Camera");
    eye.setTag("MainCamera");
    const glm::vec3 at = kStandAt + glm::vec3(0.0f, groundHeight(kStandAt.x, kStandAt.z) + 1.7f, 0.0f);
    eye.transform().setPosition(at);
    eye.transform().lookAt(at + glm::vec3(0.0f, -0.05f, -1.0f));
    auto& camera = eye.addComponent<ww::Camera>();
    camera.farClip = 160.0f;

    ww::SceneObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles({-40.0f, 30.0f, 0.0f});
    sun.addComponent<ww::Light>().type = ww::Light::Type::Directional;
}

}  // namespace

void buildForestScene(ww::Scene& scene, ww::SceneSteps& steps, int forest) {
    const Forest& look = Forests::of(forest);
    scene.service<ww::RenderSettings>().apply(look.look);
    placeView(scene);
    scene.createObject("Home").addComponent<LevelHomeKey>();
    auto& trees = scene.createObject("Trees").addComponent<ww::InstancedMeshRenderer>(
        ForestModels::tree(look.trees.front()), ww::Material::makeLit());
    trees.lodMesh = ForestModels::treeLod(look.trees.front());
    trees.lodDistance = 30.0f;
    for (int tz = 0; tz < kTiles; ++tz)
        for (int tx = 0; tx < kTiles; ++tx)
            steps.add([&look, tx, tz](ww::Scene& s) {
                buildColliders(s);
                buildGroundTile(s, look, tx, tz);
            });
    auto placed = std::make_shared<std::vector<Tree>>(scatterTrees(look.seed));
    for (size_t first = 0; first < placed->size(); first += kTreesPerStep)
        steps.add([placed, first](ww::Scene& s) {
            buildColliders(s);
            plantTrees(s, *placed, first, std::min(first + kTreesPerStep, placed->size()));
        });
    steps.add(buildColliders);
    ww::NavMesh::bakeDuringLoad(steps);
    ww::Log::info("{}, level {}", SceneNames::forest(forest), DataCentre::CurrentLevel + 1);
}
