// "MyGameScene": the boar rush of the second level master. A clearing in the chosen forest (its ground
// colours, its trees, rocks, bushes and grass, its sky, fog and light, its wind and birdsong) with the
// hunter at the level's start point in the middle. Boars come out of the trees in waves, facing him, until
// the level's number is out; each one's death counts for the level master, each blow costs health. The
// board shows the boars left and the health; the goal met or the health gone shows the result panel, and
// HOME leads back to the main menu.
//
// The clearing is a bowl: open ground inside `kOpen`, banks rising steeply into the woods beyond
// `kBankFrom`, so the hunter and the boars stay in front of the trees and the fog hides the far side.

#include "game/scenes/MyGameScene.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/noise.hpp>
#include <glm/trigonometric.hpp>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Presets.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/HeightfieldCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSteps.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/content/Animals.h"
#include "game/content/ForestFlora.h"
#include "game/content/ForestModels.h"
#include "game/content/Forests.h"
#include "game/content/Hunter.h"
#include "game/content/LevelLayout.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"
#include "game/level/EnemyDeathCounter.h"
#include "game/level/GameMaster1.h"
#include "game/level/HunterHealthLink.h"
#include "game/level/WaveSpawner.h"
#include "game/menus/RushBoard.h"
#include "game/player/weaponselector.h"
#include "game/scenes/ForestPlanting.h"
#include "game/scenes/RangeControls.h"
#include "game/scenes/SceneUi.h"
#include "game/widgets/GameUiKit.h"
#include "game/wildlife/creeper.h"

using namespace ww;
using namespace sceneui;

namespace {

/// Half the side of the ground square, metres, and its cells per side (1.25 m cells).
constexpr float kHalf = 80.0f;
constexpr int kCells = 128;
/// The open floor's radius, where nothing grows but grass; the banks start rising at `kBankFrom` and
/// level off `kBankRise` metres further out.
constexpr float kOpen = 24.0f;
constexpr float kBankFrom = 30.0f;
constexpr float kBankRise = 26.0f;
/// Trees stand from the open floor's edge outwards, about this far apart; those nearer than
/// `kSolidTrees` have trunks that stop bullets, boars and the hunter.
constexpr float kTreeSpacing = 4.2f;
constexpr float kSolidTrees = 45.0f;
constexpr float kTrunkHeight = 9.0f;
/// The boars come out of the trees on a ring this far from the middle, at this many points spread over
/// the `kSpawnArc` degrees in front of the hunter's start (he faces -Z), so a wave is seen coming.
constexpr float kSpawnRing = 21.0f;
constexpr int kSpawnPoints = 9;
constexpr float kSpawnArc = 160.0f;
/// How far a rush boar sees across the open clearing, and roams round where it came out, metres.
constexpr float kBoarSight = 30.0f;
constexpr float kBoarRoam = 18.0f;
/// A rush boar's hit points: two arrows or a bullet, so even the hunter's first bow can stop a wave
/// before it arrives.
constexpr float kBoarHitPoints = 40.0f;

float groundHeight(float x, float z) {
    const float r = std::sqrt(x * x + z * z);
    const float bank = std::clamp(r - kBankFrom, 0.0f, kBankRise);
    return 0.35f * glm::perlin(glm::vec2(x, z) * 0.06f) + 0.03f * bank * bank;
}

glm::vec3 onGround(float x, float z) {
    return {x, groundHeight(x, z), z};
}

/// The forest being rushed: the chosen one, or the first before any is chosen (a start with --scene).
int rushedForest() {
    if (DataCentre::EnvID < 1 || DataCentre::EnvID > SceneNames::kForests)
        DataCentre::EnvID = 1;
    return DataCentre::EnvID;
}

/// Builds the colliders the last step made, so their cost stays in the step after it.
void buildColliders(Scene& scene) {
    scene.service<PhysicsWorld>().buildPending();
}

/// The bowl's ground: a heightfield that the navigation mesh is baked from, drawn in the forest's grass
/// with its patches, and its rock where the banks are steep.
void buildGround(Scene& scene, const Forest& forest) {
    SceneObject& ground = scene.createObject("Terrain");
    auto& field = ground.addComponent<HeightfieldCollider>();
    field.cells = kCells;
    field.size = {2.0f * kHalf, 2.0f * kHalf};
    const float cell = 2.0f * kHalf / float(kCells);
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x)
            field.heights.push_back(groundHeight(float(x) * cell - kHalf, float(z) * cell - kHalf));
    field.navigationStatic = true;
    const ForestPalette palette = forest.palette;
    auto colour = [palette](glm::vec3 p, float up) {
        const float patch = glm::clamp(0.5f + 0.8f * glm::perlin(glm::vec2(p.x, p.z) * 0.045f), 0.0f, 1.0f);
        const glm::vec3 grass = glm::mix(palette.grass, palette.grassPatch, 0.7f * patch);
        return glm::vec4(glm::mix(palette.rock, grass, glm::smoothstep(0.72f, 0.86f, up)), 1.0f);
    };
    ground
        .addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::terrain(
                                        field.heights, kCells, {2.0f * kHalf, 2.0f * kHalf}, colour)),
                                    Material::makeLit())
        .castShadows = false;
    SceneObject& sun = scene.createObject("Sun");
    sun.addComponent<Light>().type = Light::Type::Directional;
    sun.transform().lookAt(scene.service<RenderSettings>().sunDirection);
}

glm::mat4 placed(glm::vec3 base, float yaw, float scale) {
    const glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1.0f), base), yaw, {0.0f, 1.0f, 0.0f});
    return glm::scale(m, glm::vec3(scale));
}

InstancedMeshRenderer& drawn(Scene& scene, const std::string& name, std::shared_ptr<Mesh> mesh,
                             std::vector<InstancedMeshRenderer::Lod> lods,
                             std::shared_ptr<Material> material) {
    auto& r =
        scene.createObject(name).addComponent<InstancedMeshRenderer>(std::move(mesh), std::move(material));
    r.lods = std::move(lods);
    return r;
}

/// A point of the ring between `inner` and `outer` metres from the middle.
glm::vec2 inRing(std::mt19937& random, float inner, float outer) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float a = 6.2831853f * unit(random);
    const float r = std::sqrt(glm::mix(inner * inner, outer * outer, unit(random)));
    return {r * std::cos(a), r * std::sin(a)};
}

/// The forest's own trees all round the clearing, its kinds in their proportions, each on the lowest ground
/// under it; the near ones with trunks.
void plantTrees(Scene& scene, int envId, std::mt19937& random) {
    const auto& kinds = ForestPlanting::species(envId);
    std::vector<InstancedMeshRenderer*> renderers;
    std::vector<float> weights;
    for (size_t k = 0; k < kinds.size(); ++k) {
        renderers.push_back(&drawn(scene, "Trees" + std::to_string(k), kinds[k].mesh, {{35.0f, kinds[k].lod}},
                                   Material::makeLit()));
        weights.push_back(kinds[k].weight);
    }
    std::discrete_distribution<int> kindOf(weights.begin(), weights.end());
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    SceneObject& trunks = scene.createObject("Trunks");
    std::vector<glm::vec2> standing;
    const float outer = kHalf * 1.35f;
    const int tries = int(3.0f * (outer * outer - kOpen * kOpen) / (kTreeSpacing * kTreeSpacing));
    for (int i = 0; i < tries; ++i) {
        const glm::vec2 p = inRing(random, kOpen + 1.0f, outer);
        if (std::abs(p.x) > kHalf - 1.0f || std::abs(p.y) > kHalf - 1.0f ||
            std::any_of(standing.begin(), standing.end(),
                        [p](glm::vec2 q) { return glm::distance(p, q) < kTreeSpacing; }))
            continue;
        standing.push_back(p);
        const int kind = kindOf(random);
        const float scale = 0.8f + 0.45f * unit(random);
        const float trunk = kinds[size_t(kind)].trunkRadius * scale;
        const float base = std::min({groundHeight(p.x - trunk, p.y), groundHeight(p.x + trunk, p.y),
                                     groundHeight(p.x, p.y - trunk), groundHeight(p.x, p.y + trunk)});
        const glm::vec4 tint(glm::vec3(0.88f + 0.24f * unit(random)), 1.0f);
        renderers[size_t(kind)]->addInstance(placed({p.x, base, p.y}, 6.2831853f * unit(random), scale),
                                             tint);
        if (glm::length(p) > kSolidTrees)
            continue;
        SceneObject& stem = scene.createObject("Trunk", &trunks);
        stem.setTag("wood");
        stem.transform().setPosition({p.x, base + kTrunkHeight * 0.5f, p.y});
        auto& c = stem.addComponent<CylinderCollider>();
        c.radius = trunk;
        c.height = kTrunkHeight;
        c.navigationStatic = true;
    }
}

/// A few boulders on the open floor to dodge round, bushes at the woods' edge, and grass all over.
void dressFloor(Scene& scene, const Forest& forest, std::mt19937& random) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto& rocks = drawn(scene, "Rocks", ForestModels::rock(), {},
                        Material::makeLit(glm::vec4(forest.palette.rock * 2.0f, 1.0f)));
    const Mesh& shape = *ForestModels::rock();
    for (int i = 0; i < 5; ++i) {
        const float a = 6.2831853f * (float(i) + 0.5f * unit(random)) / 5.0f, r = 9.0f + 8.0f * unit(random);
        const glm::vec3 at = onGround(r * std::cos(a), r * std::sin(a)) - glm::vec3(0.0f, 0.25f, 0.0f);
        const float scale = 0.6f + 0.5f * unit(random), yaw = 360.0f * unit(random);
        rocks.addInstance(placed(at, glm::radians(yaw), scale));
        SceneObject& rock = scene.createObject("Rock", &rocks.sceneObject());
        rock.setTag("concrete");
        rock.transform().setPosition(at);
        rock.transform().setEulerAngles({0.0f, yaw, 0.0f});
        rock.transform().setLocalScale(glm::vec3(scale));
        auto& c = rock.addComponent<MeshCollider>();
        for (const Vertex& v : shape.vertices)
            c.vertices.push_back(v.position);
        for (uint32_t index : shape.indices)
            c.indices.push_back(int(index));
        c.navigationStatic = true;
    }
    auto& bushes = drawn(scene, "Bushes", ForestModels::bush(), {}, Material::makeLit());
    for (int i = 0; i < 70; ++i) {
        const glm::vec2 p = inRing(random, kOpen - 1.0f, kSolidTrees);
        bushes.addInstance(placed(onGround(p.x, p.y) - glm::vec3(0.0f, 0.1f, 0.0f), 6.3f * unit(random),
                                  0.7f + 0.6f * unit(random)));
    }
    auto blades = Material::makeLit(glm::vec4(
        glm::mix(forest.palette.grass, forest.palette.grassPatch, 0.4f) * (forest.envId == 3 ? 0.8f : 1.2f),
        1.0f));
    blades->doubleSided = true;
    std::vector<InstancedMeshRenderer::Instance> tufts;
    const auto tuft = [&tufts](const glm::mat4& matrix, glm::vec4 color) {
        tufts.push_back({matrix, color});
    };
    for (int i = 0; i < 1800; ++i) {
        const glm::vec2 p = inRing(random, 0.0f, kSolidTrees);
        tuft(placed(onGround(p.x, p.y), 6.3f * unit(random), 0.7f + 0.6f * unit(random)),
             glm::vec4(glm::vec3(0.85f + 0.3f * unit(random)), 1.0f));
    }
    ForestFlora::growGrass(scene, blades, std::move(tufts));
    SceneObject& ambience = scene.createObject("Ambience");
    auto& source = ambience.addComponent<AudioSource>();
    source.setClip(synth::preset("forestAmbience"));
    source.setLoop(true);
    source.volume = forest.envId == 3 ? 0.35f : 0.5f;
    source.playOnEnable = true;
}

/// A boar of the rush: the game's boar, tagged "Enemy", seeing across the clearing and roaming it, quicker
/// to bring down, whose dead body counts it as destroyed.
const Template& rushBoar() {
    static const Template body{"RushBoarBody", [](Scene& s) -> SceneObject& {
                                   SceneObject& b = Animals::boarBody().build(s);
                                   b.addComponent<EnemyDeathCounter>();
                                   return b;
                               }};
    static const Template boar{"RushBoar", [](Scene& s) -> SceneObject& {
                                   SceneObject& b = Animals::boar().build(s);
                                   b.setTag("Enemy");
                                   auto* ai = b.getComponent<creeper>();
                                   ai->spawnobject = &body;
                                   ai->viewdistance = kBoarSight;
                                   ai->wanderRadius = kBoarRoam;
                                   ai->hitpoints = kBoarHitPoints;
                                   return b;
                               }};
    return boar;
}

/// The level master with a start point for each level index (a short row across the middle), the arc of
/// points ahead of them that the boars come out at, and the spawner bringing them in waves facing the
/// hunter.
GameMaster1& buildMaster(Scene& scene, SceneObject& hunter) {
    SceneObject& object = scene.createObject("GameMaster1");
    auto& master = object.addComponent<GameMaster1>();
    for (int i = 0; i < LevelLayout::kLevelsPerForest; ++i) {
        SceneObject& start = scene.createObject("Start" + std::to_string(i + 1), &object);
        start.transform().setPosition(onGround(float(i - 5) * 0.8f, 3.0f) + glm::vec3(0.0f, 0.05f, 0.0f));
        start.setActive(false);
        master.PlayerPosition.emplace_back(start);
    }
    for (int i = 0; i < kSpawnPoints; ++i) {
        // Bearings either side of straight ahead (-Z).
        const float a = glm::radians(kSpawnArc * (float(i) / float(kSpawnPoints - 1) - 0.5f));
        master.EnemyWaypoints.push_back(onGround(kSpawnRing * std::sin(a), -kSpawnRing * std::cos(a)));
    }
    master.player = hunter;
    hunter.addComponent<HunterHealthLink>().master = master;
    auto& spawner = object.addComponent<WaveSpawner>();
    spawner.master = master;
    spawner.enemy = &rushBoar();
    spawner.waveSize = 2;
    spawner.wavePause = 7.0f;
    spawner.maxAlive = 4;
    spawner.faceTowards = hunter;
    return master;
}

/// A translucent plate for a read-out at the top of the view.
SceneObject& plate(Scene& scene, const std::string& name, SceneObject& parent, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size) {
    SceneObject& o = widget(scene, name, &parent, anchor, position, size);
    panel(o, theme::kGlass, size.y * 0.5f).shadowSize = 0.0f;
    return o;
}

/// The board: health at the top left, boars left at the top middle, the crosshair and the ammunition, and
/// the result panel with HOME, hidden until the rush ends.
void buildBoard(Scene& scene, GameMaster1& master, SceneObject& hunter) {
    // Not "Canvas": that is the menu root's name, kept over the rush.
    SceneObject& canvas = UiBuilder::canvas(scene, "Board");
    canvas.addComponent<RangeControls>();
    auto& board = canvas.addComponent<RushBoard>();
    board.master = master;
    // Under everything else of the board, the look pad over the right half.
    board.touchControls = &GameUiKit::touchControls(canvas);
    GameUiKit::fireButtons(*board.touchControls);
    board.touchControls->setActive(false);

    SceneObject& health = plate(scene, "Health", canvas, {0.0f, 0.0f}, {190, 50}, {340, 56});
    label(widget(scene, "Cross", &health, {0.0f, 0.5f}, {32, 2}, {40, 48}), "+", Text::Font::Heading, 44.0f,
          theme::kBerry);
    board.healthBar = &UiBuilder::bar(health, "Bar", {0.0f, 0.5f}, {64, 0}, {200, 22}, theme::kLeaf);
    board.health = &label(widget(scene, "Value", &health, {1.0f, 0.5f}, {-38, 2}, {60, 40}), "100",
                          Text::Font::Hud, 34.0f);
    SceneObject& boars = plate(scene, "Boars", canvas, {0.5f, 0.0f}, {0, 52}, {220, 76});
    label(widget(scene, "Caption", &boars, {0.5f, 0.0f}, {0, 16}, {200, 22}), "BOARS LEFT", Text::Font::Body,
          17.0f, {0.85f, 0.9f, 0.8f, 1.0f});
    board.enemiesLeft = &label(widget(scene, "Value", &boars, {0.5f, 0.0f}, {0, 48}, {200, 42}), "0 / 0",
                               Text::Font::Hud, 40.0f);

    SceneObject& crosshair = widget(scene, "Crosshair", &canvas, {0.5f, 0.5f}, {0, 0}, {24, 24});
    for (glm::vec2 bar : {glm::vec2(2, 10), glm::vec2(10, 2)})
        UiBuilder::shape(UiBuilder::widget(crosshair, "Bar", {0.5f, 0.5f}, {0, 0}, bar * 2.0f),
                         Image::Shape::RoundedRect, {1, 1, 1, 0.9f});
    SceneObject& ammoPlate = plate(scene, "Ammo", canvas, {0.5f, 1.0f}, {0, -52}, {220, 76});
    Text& ammo = label(fill(scene, "Value", &ammoPlate), "--", Text::Font::Hud, 40.0f);
    if (auto* selector = hunter.getComponent<weaponselector>()) {
        selector->AIM = crosshair;
        selector->ammotext = ammo;
    }

    SceneObject& shade = fill(scene, "Result", &canvas);
    panel(shade, {0.0f, 0.0f, 0.0f, 0.45f}, 0.0f).shadowSize = 0.0f;
    SceneObject& box = widget(scene, "Box", &shade, {0.5f, 0.5f}, {0, 0}, {640, 380});
    panel(box, kPanel, 30.0f).outlineWidth = 3.0f;
    board.title = &label(widget(scene, "Title", &box, {0.5f, 0.0f}, {0, 70}, {580, 80}), "",
                         Text::Font::Heading, 60.0f);
    board.detail =
        &label(widget(scene, "Detail", &box, {0.5f, 0.0f}, {0, 160}, {580, 50}), "", Text::Font::Body, 30.0f);
    button(scene, "HomeButton", &box, {0.5f, 1.0f}, {0, -80}, {260, 86}, "HOME", kAmber,
           call(board, &RushBoard::Home));
    board.panel = shade;
    shade.setActive(false);
}

}  // namespace

void buildMyGameScene(Scene& scene, SceneSteps& steps) {
    const int envId = rushedForest();
    const Forest& forest = Forests::of(envId);
    scene.service<RenderSettings>().apply(forest.look);
    auto random = std::make_shared<std::mt19937>(forest.seed);
    steps.add([&forest](Scene& s) { buildGround(s, forest); });
    steps.add([envId, random](Scene& s) {
        buildColliders(s);
        plantTrees(s, envId, *random);
    });
    steps.add([&forest, random](Scene& s) {
        buildColliders(s);
        dressFloor(s, forest, *random);
    });
    steps.add([](Scene& s) {
        buildColliders(s);
        SceneObject& hunter = hunterTemplate().build(s);
        hunter.transform().setPosition(onGround(0.0f, 3.0f) + glm::vec3(0.0f, 0.05f, 0.0f));
        buildBoard(s, buildMaster(s, hunter), hunter);
    });
    steps.add(buildColliders);
    NavMesh::bakeDuringLoad(steps);
    Log::info("{}: the boar rush of forest {}, level {}", SceneNames::MyGameScene, envId,
              DataCentre::CurrentLevel + 1);
}
