// A forest stage: the forest's ground (rolling hills inside steep ridges, its water sunk below the banks,
// footpaths worn into the grass), its landmarks (the footbridge, the cabin or the campfire, and a hunting
// stand), its trees, rocks, logs, bushes and grass, the level's points from its layout set on the ground,
// and the hunter at the start point. Every heavy part is a step of its own so an asynchronous load spreads
// it over frames; the navigation mesh is baked last, from the ground, trunks, rocks and buildings.

#include "game/scenes/ForestScene.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Presets.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderGroupCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSteps.h"
#include "engine/scene/Template.h"
#include "game/content/Animals.h"
#include "game/content/ForestFlora.h"
#include "game/content/ForestGround.h"
#include "game/content/ForestModels.h"
#include "game/content/ForestProps.h"
#include "game/content/ForestSounds.h"
#include "game/content/Forests.h"
#include "game/content/Hunter.h"
#include "game/content/HuntingStand.h"
#include "game/content/LevelLayout.h"
#include "game/content/MergedParts.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"
#include "game/level/GameMaster.h"
#include "game/scenes/ForestBirds.h"
#include "game/scenes/ForestPlanting.h"
#include "game/scenes/ForestTerrain.h"
#include "game/wildlife/DrawGizmoz.h"
#include "game/wildlife/DrawGizmozSmall.h"

using namespace ww;
using ForestPlanting::Floor;
using ForestPlanting::Plant;

namespace {

/// Bushes farther than this (metres) are drawn with their simpler mesh.
constexpr float kBushLodDistance = 40.0f;
/// From here trees and bushes are drawn from their plainest meshes: a few pixels wide, and in the haze.
constexpr float kFarDistance = 70.0f;
/// Trees planted per build step: a few milliseconds each.
constexpr size_t kTreesPerStep = 300;
constexpr float kTrunkHeight = 9.0f;
/// The side of the squares whose trunks make one collider, metres.
constexpr float kTrunkSquare = 32.0f;
/// Start points keep this much open ground round them; the other level points a little.
constexpr float kStartClearance = 4.0f;
constexpr float kPointClearance = 1.5f;
/// Room a tree keeps from a start's view, metres.
constexpr float kTreeClearance = 1.2f;
/// Discs kept clear of trees ahead of each start point: distance ahead and radius, metres.
constexpr std::pair<float, float> kStartView[] = {{7.0f, 3.0f}, {13.0f, 4.0f}, {20.0f, 5.0f}};
/// The hostile boars keep at least this far from the hunter's start, metres.
constexpr float kBoarClearance = 30.0f;

/// How light each forest's stone is against its palette's rock: Pinewood's pale granite, Duskmire's dark
/// wet stone.
const glm::vec3 kStoneLight[] = {{2.3f, 2.15f, 2.1f}, {2.0f, 1.95f, 1.9f}, {1.5f, 1.55f, 1.5f}};

/// The layout of the level being played, and the places it keeps clear of trees, rocks and logs.
///
/// Only the level played clears its points: the woods are the forest's own, thinned round that level's
/// start and animals, so moving one level's points changes no other level's woods (each level's balance
/// can be tuned on its own).
struct Levels {
    std::optional<LevelLayout> current;
    std::vector<glm::vec3> keepClear;
    /// Discs (x, z, radius) ahead of the start where no tree stands.
    std::vector<glm::vec3> views;
};

Levels readLevels(int forest) {
    Levels levels;
    for (int level = 1; level <= LevelLayout::kLevelsPerForest; ++level) {
        LoadedLevelLayout loaded = LevelLayout::load(forest, level);
        if (!loaded.layout) {
            Log::error("{}", loaded.error);
            continue;
        }
        if (level != DataCentre::CurrentLevel + 1)
            continue;
        const LevelLayout& l = *loaded.layout;
        levels.keepClear.push_back({l.start.position.x, l.start.position.z, kStartClearance});
        // A lane widening ahead of the start, so a level opens on a view into the woods, not a trunk.
        const float yaw = glm::radians(l.start.yaw);
        const glm::vec2 ahead(-std::sin(yaw), -std::cos(yaw));
        for (const auto& [distance, radius] : kStartView) {
            const glm::vec2 at = glm::vec2(l.start.position.x, l.start.position.z) + ahead * distance;
            levels.views.push_back({at.x, at.y, radius});
        }
        for (const auto* points : {&l.spawnPoints, &l.innocentPoints})
            for (const LevelPoint& p : *points)
                levels.keepClear.push_back({p.position.x, p.position.z, kPointClearance});
        levels.current = l;
    }
    return levels;
}

glm::vec3 onGround(const ForestGround& ground, glm::vec3 p) {
    return {p.x, ground.height(p.x, p.z) + p.y, p.z};
}

glm::mat4 placed(const Plant& p) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), p.base);
    m = glm::rotate(m, glm::radians(p.yaw), {0.0f, 1.0f, 0.0f});
    return glm::scale(m, glm::vec3(p.scale, p.scale * p.tall, p.scale));
}

InstancedMeshRenderer& drawn(Scene& scene, const char* name, std::shared_ptr<Mesh> mesh,
                             std::vector<InstancedMeshRenderer::Lod> lods,
                             std::shared_ptr<Material> material) {
    auto& r =
        scene.createObject(name).addComponent<InstancedMeshRenderer>(std::move(mesh), std::move(material));
    r.lods = std::move(lods);
    return r;
}

/// Builds the colliders the last step made, so their cost stays in the step after it rather than piling
/// up in the next physics step (a step's components are created only when it returns).
void buildColliders(Scene& scene) {
    scene.service<PhysicsWorld>().buildPending();
}

/// The footpaths: a ribbon of bare earth laid a few centimetres over the ground along each path, so its
/// edges run smooth across the terrain's facets. Only seen; the hunter walks through it onto the ground.
void layPaths(Scene& scene, int forest) {
    const ForestGround& ground = ForestGround::of(forest);
    const glm::vec4 dirt(ForestTerrain::watersOf(forest).dirt, 1.0f);
    Mesh ribbon;
    for (const auto& path : ground.plan().paths)
        for (size_t i = 1; i < path.size(); ++i) {
            const glm::vec2 a = path[i - 1], b = path[i];
            const float length = glm::distance(a, b);
            const glm::vec2 along = (b - a) / length, side(-along.y * ForestGround::kPathWidth * 0.5f,
                                                           along.x * ForestGround::kPathWidth * 0.5f);
            for (float t = 0.0f; t < length; t += 1.0f) {
                const glm::vec2 p = a + along * t, q = a + along * std::min(t + 1.0f, length);
                // Where the path crosses water (under the footbridge) there is no earth to show.
                const glm::vec2 corners[] = {p - side, p + side, q - side, q + side};
                if (std::any_of(std::begin(corners), std::end(corners),
                                [&](glm::vec2 c) { return ground.waterDistance(c.x, c.y) < 0.5f; }))
                    continue;
                const auto first = uint32_t(ribbon.vertices.size());
                for (glm::vec2 c : corners)
                    ribbon.vertices.push_back(
                        {{c.x, ground.height(c.x, c.y) + 0.06f, c.y}, {0.0f, 1.0f, 0.0f}, dirt, {}});
                ribbon.indices.insert(ribbon.indices.end(),
                                      {first, first + 1, first + 2, first + 1, first + 3, first + 2});
            }
        }
    ribbon.markChanged();
    auto& drawnPath = scene.createObject("Paths").addComponent<MeshRenderer>(
        std::make_shared<Mesh>(std::move(ribbon)), Material::makeLit());
    drawnPath.castShadows = false;
}

/// The water's surface over the whole square at the water's level: the ground stands above it everywhere
/// but where the water is sunk, so only the stream, pond or pools show. Its collider is "water" for the
/// impact effects; the hunter wades through it (its layer does not touch the hunter's body).
void buildWater(Scene& scene, int forest) {
    const ForestGround& ground = ForestGround::of(forest);
    if (ground.plan().water.empty())
        return;
    constexpr int kWaterLayer = 4;
    SceneObject& water = scene.createObject("Water");
    water.setTag("water");
    water.setLayer(kWaterLayer);
    water.transform().setPosition({0.0f, ground.waterLevel(), 0.0f});
    const float side = 2.0f * ForestGround::kHalf;
    // A little see-through, so the muddy bed shows where the water is shallow.
    auto surfaceLook = Material::makeLit(glm::vec4(1.0f, 1.0f, 1.0f, 0.82f));
    surfaceLook->transparent = true;
    water
        .addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::plane(
                                        {side, side}, 8, ForestTerrain::watersOf(forest).water)),
                                    surfaceLook)
        .castShadows = false;
    auto& surface = water.addComponent<BoxCollider>();
    surface.size = {side, 0.1f, side};
    surface.center = {0.0f, -0.05f, 0.0f};
    scene.service<PhysicsWorld>().setLayerCollision(kWaterLayer, HunterLayers::Body, false);
}

void buildLandmarks(Scene& scene, int forest) {
    const ForestGround& ground = ForestGround::of(forest);
    const auto& plan = ground.plan();
    const glm::vec3 landmark{plan.landmark.x, ground.height(plan.landmark.x, plan.landmark.y),
                             plan.landmark.y};
    if (forest == 1)
        ForestProps::footbridge(scene, landmark, plan.landmarkYaw);
    else if (forest == 2)
        ForestProps::cabin(scene, landmark, plan.landmarkYaw);
    else
        ForestProps::campfire(scene, landmark);
    SceneObject& stand = huntingStandTemplate().build(scene);
    stand.transform().setPosition(
        {plan.stand.x, ForestPlanting::restHeight(ground, plan.stand.x, plan.stand.y, 1.5f), plan.stand.y});
    stand.transform().setEulerAngles({0.0f, plan.standYaw, 0.0f});
}

/// Plants trees [first, last): an instance each.
void plantTrees(Scene& scene, int forest, const Floor& floor, size_t first, size_t last) {
    const auto& kinds = ForestPlanting::species(forest);
    std::vector<InstancedMeshRenderer*> renderers;
    for (size_t k = 0; k < kinds.size(); ++k)
        renderers.push_back(scene.find("Trees" + std::to_string(k))->getComponent<InstancedMeshRenderer>());
    for (size_t i = first; i < last; ++i) {
        const Plant& t = floor.trees[i];
        renderers[size_t(t.species)]->addInstance(placed(t), t.tint);
    }
}

/// The trunks of the trees inside the ridges, a "wood" collider for each square of `kTrunkSquare` metres
/// holding its trunks' cylinders: a few hundred objects where one a trunk made thousands, built again
/// with every level.
void placeTrunks(Scene& scene, int forest, const Floor& floor) {
    const auto& kinds = ForestPlanting::species(forest);
    using Square = std::pair<int, int>;
    std::map<Square, std::vector<CylinderGroupCollider::Cylinder>> squares;
    for (const Plant& t : floor.trees)
        if (t.solid)
            squares[{int(std::floor(t.base.x / kTrunkSquare)), int(std::floor(t.base.z / kTrunkSquare))}]
                .push_back({t.base + glm::vec3(0.0f, kTrunkHeight * 0.5f, 0.0f),
                            kinds[size_t(t.species)].trunkRadius * t.scale, kTrunkHeight});
    SceneObject* trunks = scene.find("Trunks");
    for (auto& [square, cylinders] : squares) {
        SceneObject& stand = scene.createObject("TrunkStand", trunks);
        stand.setTag("wood");
        auto& c = stand.addComponent<CylinderGroupCollider>();
        c.cylinders = std::move(cylinders);
        c.navigationStatic = true;
    }
}

/// The rocks, drawn instanced, each a "concrete" collider of the rock's own shape; and the fallen logs.
void placeRocksAndLogs(Scene& scene, const Floor& floor, glm::vec4 stone) {
    auto& rocks = drawn(scene, "Rocks", ForestModels::rock(), {}, Material::makeLit(stone));
    const Mesh& shape = *ForestModels::rock();
    for (const Plant& r : floor.rocks) {
        rocks.addInstance(placed(r), r.tint);
        SceneObject& rock = scene.createObject("Rock", &rocks.sceneObject());
        rock.setTag("concrete");
        rock.transform().setPosition(r.base);
        rock.transform().setEulerAngles({0.0f, r.yaw, 0.0f});
        rock.transform().setLocalScale({r.scale, r.scale * r.tall, r.scale});
        auto& c = rock.addComponent<MeshCollider>();
        for (const Vertex& v : shape.vertices)
            c.vertices.push_back(v.position);
        for (uint32_t i : shape.indices)
            c.indices.push_back(int(i));
        c.navigationStatic = true;
    }
    SceneObject& logs = scene.createObject("FallenLogs");
    for (const ForestPlanting::Log& log : floor.logs)
        ForestProps::fallenLog(scene, log.from, log.to, log.radius, &logs);
    mergeDrawnParts(logs);
}

/// Bushes, grass and reeds: many small instances; the bushes and grass simpler far off, the grass and reeds
/// not drawn farther still (their farthest mesh is empty).
void growUndergrowth(Scene& scene, int forest, const Floor& floor) {
    const ForestPalette& palette = Forests::of(forest).palette;
    const glm::vec4 leaf[] = {{1.0f, 1.0f, 1.0f, 1}, {2.4f, 1.3f, 0.5f, 1}, {0.75f, 0.8f, 0.75f, 1}};
    auto& bushes =
        drawn(scene, "Bushes", ForestModels::bush(),
              {{kBushLodDistance, ForestModels::bushLod()}, {kFarDistance, ForestModels::bushFar()}},
              Material::makeLit(leaf[forest - 1]));
    for (const Plant& b : floor.bushes)
        bushes.addInstance(placed(b), b.tint);
    // Blades a little lighter than the ground they grow from; the dusk's darker still.
    const float light[] = {1.25f, 1.2f, 0.8f};
    auto blades = Material::makeLit(
        glm::vec4(glm::mix(palette.grass, palette.grassPatch, 0.4f) * light[forest - 1], 1.0f));
    blades->doubleSided = true;
    std::vector<InstancedMeshRenderer::Instance> tufts;
    tufts.reserve(floor.grass.size());
    for (const Plant& g : floor.grass)
        tufts.push_back({placed(g), g.tint});
    ForestFlora::growGrass(scene, blades, std::move(tufts));
    auto stems = Material::makeLit();
    stems->doubleSided = true;
    auto& reeds = drawn(scene, "Reeds", ForestFlora::reeds(), {{60.0f, ForestFlora::nothing()}}, stems);
    for (const Plant& r : floor.reeds)
        reeds.addInstance(placed(r), r.tint);
}

/// The level's points from its layout, set on the ground under "LevelPoints": "Start", and
/// "SpawnPoints", "InnocentPoints" and "WayPoints" with one child each (the spawn and way points marked for
/// whoever lays levels out). The level master reads them.
void placeLevelPoints(Scene& scene, const ForestGround& ground, const LevelLayout& layout) {
    SceneObject& root = scene.createObject("LevelPoints");
    auto point = [&](const char* name, SceneObject& parent, glm::vec3 at, float yaw) -> SceneObject& {
        SceneObject& p = scene.createObject(name, &parent);
        p.transform().setPosition(onGround(ground, at));
        p.transform().setEulerAngles({0.0f, yaw, 0.0f});
        return p;
    };
    point("Start", root, layout.start.position, layout.start.yaw);
    SceneObject& spawns = scene.createObject("SpawnPoints", &root);
    for (const LevelPoint& p : layout.spawnPoints)
        point("SpawnPoint", spawns, p.position, p.yaw).addComponent<DrawGizmoz>();
    SceneObject& innocents = scene.createObject("InnocentPoints", &root);
    for (const LevelPoint& p : layout.innocentPoints)
        point("InnocentPoint", innocents, p.position, p.yaw);
    SceneObject& ways = scene.createObject("WayPoints", &root);
    for (const glm::vec3& p : layout.wayPoints)
        point("WayPoint", ways, p, 0.0f).addComponent<DrawGizmozSmall>();
}

/// The hostile boars: one in the first five levels, two after, at the level's way points farthest from the
/// start (none within `kBoarClearance`), so the hunter meets them out in the woods and not on arrival.
void placeBoars(Scene& scene, const ForestGround& ground, const LevelLayout& layout) {
    const auto away = [&layout](glm::vec3 p) {
        return glm::distance(glm::vec2(p.x, p.z),
                             glm::vec2(layout.start.position.x, layout.start.position.z));
    };
    std::vector<glm::vec3> points;
    for (const glm::vec3& w : layout.wayPoints)
        if (away(w) >= kBoarClearance)
            points.push_back(w);
    std::sort(points.begin(), points.end(), [&away](glm::vec3 a, glm::vec3 b) { return away(a) > away(b); });
    points.resize(std::min(points.size(), size_t(layout.level > 5 ? 2 : 1)));
    for (const glm::vec3& p : points)
        Animals::boar().build(scene).transform().setPosition(onGround(ground, p));
}

/// The hunter at the level's start point, facing its way.
SceneObject& placeHunter(Scene& scene, const ForestGround& ground, const LevelPoint& start) {
    SceneObject& hunter = hunterTemplate().build(scene);
    hunter.transform().setPosition(onGround(ground, start.position) + glm::vec3(0.0f, 0.05f, 0.0f));
    hunter.transform().setEulerAngles({0.0f, start.yaw, 0.0f});
    return hunter;
}

/// The level master of the forest's levels, on the ground, with the forest's huntable and protected animals.
void addLevelMaster(Scene& scene, int forest, const ForestGround& ground, SceneObject& hunter) {
    auto& master = scene.createObject("GameMaster").addComponent<GameMaster>();
    master.player = hunter;
    master.useLayouts(forest, [&ground](float x, float z) { return ground.height(x, z) + 0.02f; });
    master.animals = Animals::huntableIn(forest);
    master.innocentanimals = Animals::protectedIn(forest);
}

/// A looping sound at `at`: `spread` 0 plays everywhere alike, 1 from the spot, loudest within `near` metres.
void loopSound(Scene& scene, const char* name, glm::vec3 at, AudioClipPtr clip, float volume, float spread,
               float near, float far) {
    SceneObject& o = scene.createObject(name);
    o.transform().setPosition(at);
    auto& source = o.addComponent<AudioSource>();
    source.setClip(std::move(clip));
    source.setLoop(true);
    source.volume = volume;
    source.spatialBlend = spread;
    source.minDistance = near;
    source.maxDistance = far;
    source.playOnEnable = true;
}

/// Wind and birds everywhere; running water along the stream, at the pond and the marsh's pools; the
/// campfire's crackle.
void placeAmbience(Scene& scene, int forest) {
    const ForestGround& ground = ForestGround::of(forest);
    loopSound(scene, "Ambience", {}, synth::preset("forestAmbience"), forest == 3 ? 0.35f : 0.5f, 0.0f, 1.0f,
              200.0f);
    for (const ForestGround::Water& w : ground.plan().water) {
        const float length = glm::distance(w.from, w.to);
        for (float t = 0.0f; t <= length; t += 30.0f) {
            const glm::vec2 p = length > 0.0f ? glm::mix(w.from, w.to, t / length) : w.from;
            if (std::max(std::abs(p.x), std::abs(p.y)) < ForestGround::kOpen)
                loopSound(scene, "WaterSound", {p.x, ground.waterLevel(), p.y}, ForestSounds::water(),
                          forest == 3 ? 0.35f : 0.6f, 1.0f, std::max(3.0f, w.radius), 40.0f);
        }
    }
    if (forest == 3) {
        const glm::vec2 fire = ground.plan().landmark;
        loopSound(scene, "FireSound", {fire.x, ground.height(fire.x, fire.y) + 0.5f, fire.y},
                  ForestSounds::fire(), 0.9f, 1.0f, 2.0f, 30.0f);
    }
}

void placeSun(Scene& scene) {
    SceneObject& sun = scene.createObject("Sun");
    sun.addComponent<Light>().type = Light::Type::Directional;
    sun.transform().lookAt(scene.service<RenderSettings>().sunDirection);
}

void createRenderers(Scene& scene, int forest) {
    const auto& kinds = ForestPlanting::species(forest);
    for (size_t k = 0; k < kinds.size(); ++k) {
        std::vector<InstancedMeshRenderer::Lod> lods = {{35.0f, kinds[k].lod}};
        if (kinds[k].far)
            lods.push_back({kFarDistance, kinds[k].far});
        drawn(scene, ("Trees" + std::to_string(k)).c_str(), kinds[k].mesh, std::move(lods),
              Material::makeLit());
    }
    scene.createObject("Trunks");
}

}  // namespace

void buildForestScene(Scene& scene, SceneSteps& steps, int forest) {
    const Forest& look = Forests::of(forest);
    const ForestGround& ground = ForestGround::of(forest);
    scene.service<RenderSettings>().apply(look.look);
    placeSun(scene);
    createRenderers(scene, forest);
    // The ground is worked out on worker threads while the planting runs.
    auto terrain = std::make_shared<ForestTerrain>(forest);
    auto levels = std::make_shared<Levels>();
    auto floor = std::make_shared<Floor>();
    steps.add([forest, levels, floor](Scene&) {
        *levels = readLevels(forest);
        ForestPlanting::plantWoods(forest, levels->keepClear, *floor);
        // The trees in the starts' views are felled after the planting, so the rest of the woods stay
        // as the forest's seed grows them.
        std::erase_if(floor->trees, [&](const Plant& tree) {
            const glm::vec2 at(tree.base.x, tree.base.z);
            return std::any_of(levels->views.begin(), levels->views.end(), [&](const glm::vec3& v) {
                return glm::distance(at, glm::vec2(v.x, v.y)) < v.z + kTreeClearance;
            });
        });
    });
    steps.add([forest, floor](Scene&) { ForestPlanting::plantUndergrowth(forest, *floor); });
    // The ambience is synthesised on first use: one clip a step.
    steps.add([](Scene&) { synth::preset("forestAmbience"); });
    steps.add([](Scene&) { ForestSounds::water(); });
    steps.add([](Scene&) { ForestSounds::fire(); });
    for (int tz = 0; tz < ForestTerrain::kTiles; ++tz)
        for (int tx = 0; tx < ForestTerrain::kTiles; ++tx)
            steps.add([terrain, tx, tz](Scene& s) {
                buildColliders(s);
                terrain->buildTile(s, tx, tz);
            });
    steps.add([forest](Scene& s) {
        buildColliders(s);
        buildWater(s, forest);
        layPaths(s, forest);
        buildLandmarks(s, forest);
    });
    for (size_t first = 0; first < size_t(ForestPlanting::treeCount(forest)); first += kTreesPerStep)
        steps.add([forest, floor, first](Scene& s) {
            buildColliders(s);
            if (first < floor->trees.size())
                plantTrees(s, forest, *floor, first, std::min(first + kTreesPerStep, floor->trees.size()));
        });
    steps.add([forest, floor, &look](Scene& s) {
        buildColliders(s);
        placeTrunks(s, forest, *floor);
        placeRocksAndLogs(s, *floor, glm::vec4(look.palette.rock * kStoneLight[forest - 1], 1.0f));
    });
    steps.add([forest, floor](Scene& s) {
        buildColliders(s);
        growUndergrowth(s, forest, *floor);
    });
    steps.add([forest, &ground, levels](Scene& s) {
        buildColliders(s);
        if (!levels->current) {
            Log::error("Forest: no layout for level {}; the hunter starts in the middle",
                       DataCentre::CurrentLevel + 1);
            levels->current.emplace();
        }
        placeLevelPoints(s, ground, *levels->current);
        placeAmbience(s, forest);
        addLevelMaster(s, forest, ground, placeHunter(s, ground, levels->current->start));
    });
    steps.add([forest, &ground, levels](Scene& s) {
        const LevelPoint& start = levels->current->start;
        ForestBirds::place(s, forest, ground, onGround(ground, start.position), start.yaw);
    });
    steps.add(buildColliders);
    NavMesh::bakeDuringLoad(steps);
    // After the bake, so the boars' hit boxes are not baked into the mesh as obstacles.
    steps.add([&ground, levels](Scene& s) { placeBoars(s, ground, *levels->current); });
    Log::info("{}, level {}", SceneNames::forest(forest), DataCentre::CurrentLevel + 1);
}
