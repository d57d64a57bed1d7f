#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderGroupCollider.h"
#include "engine/physics/HeightfieldCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Ui.h"
#include "game/content/ForestGround.h"
#include "game/content/LevelLayout.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"
#include "game/player/Ladder.h"
#include "game/scenes/GameScenes.h"
#include "game/wildlife/AttackScript.h"
#include "game/wildlife/RandomPositionScript.h"
#include "game/wildlife/RunningScript.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

/// The middles of the trunks the scene's "Trunks" hold, in world space.
std::vector<glm::vec3> trunkMiddles(Scene& scene) {
    std::vector<glm::vec3> out;
    for (Transform* t : scene.find("Trunks")->transform().children())
        if (auto* stand = t->sceneObject().getComponent<CylinderGroupCollider>())
            for (const CylinderGroupCollider::Cylinder& c : stand->cylinders)
                out.push_back(t->transformPoint(c.center));
    return out;
}

/// Every point of every level's layout lies on dry open ground: not in the water, not on a path, inside
/// the ridges, with room round it for an animal.
TEST(ForestLayouts, EveryPointOfEveryLevelStandsOnDryOpenGround) {
    test::TestEngine world;
    for (int forest = 1; forest <= SceneNames::kForests; ++forest) {
        const ForestGround& ground = ForestGround::of(forest);
        for (int level = 1; level <= LevelLayout::kLevelsPerForest; ++level) {
            const LoadedLevelLayout loaded = LevelLayout::load(forest, level);
            ASSERT_TRUE(loaded.layout) << loaded.error;
            std::vector<glm::vec3> points = loaded.layout->wayPoints;
            points.push_back(loaded.layout->start.position);
            for (const auto* list : {&loaded.layout->spawnPoints, &loaded.layout->innocentPoints})
                for (const LevelPoint& p : *list)
                    points.push_back(p.position);
            for (const glm::vec3& p : points)
                EXPECT_TRUE(ground.isOpenGround(p.x, p.z, 1.0f))
                    << "forest " << forest << " level " << level << " point " << p.x << ", " << p.z;
        }
    }
}

/// The ground keeps the hunter in: flat enough to walk inside the open square, ridges too steep to climb
/// all round it.
TEST(ForestLayouts, RidgesAreTooSteepToClimbAndTheOpenSquareIsWalkable) {
    for (int forest = 1; forest <= SceneNames::kForests; ++forest) {
        const ForestGround& ground = ForestGround::of(forest);
        auto slope = [&](float x, float z, glm::vec2 dir) {
            return (ground.height(x + dir.x, z + dir.y) - ground.height(x, z)) / 1.0f;
        };
        for (float along = -120.0f; along <= 120.0f; along += 15.0f) {
            // Somewhere on the way out of the square, every edge gets steeper than the hunter's 45 degrees.
            float steepest = 0.0f;
            for (float out = ForestGround::kOpen; out < ForestGround::kHalf - 2.0f; out += 1.0f)
                steepest = std::max(steepest, slope(out, along, {1.0f, 0.0f}));
            EXPECT_GT(steepest, 1.1f) << "forest " << forest << " east edge at " << along;
            steepest = 0.0f;
            for (float out = ForestGround::kOpen; out < ForestGround::kHalf - 2.0f; out += 1.0f)
                steepest = std::max(steepest, slope(along, -out, {0.0f, -1.0f}));
            EXPECT_GT(steepest, 1.1f) << "forest " << forest << " north edge at " << along;
        }
        float steepest = 0.0f;
        for (float x = -ForestGround::kOpen; x < ForestGround::kOpen; x += 2.0f)
            for (float z = -ForestGround::kOpen; z < ForestGround::kOpen; z += 2.0f)
                for (glm::vec2 dir : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)})
                    steepest = std::max(steepest, slope(x, z, dir));
        EXPECT_LT(steepest, 0.8f) << "forest " << forest;
    }
}

/// One forest built headless at the level it is played at.
class ForestScene : public test::ProfileFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        startUi(world.engine());
        registerGameScenes(world.engine().scenes());
        DataCentre::CurrentLevel = 2;
        world.engine().scenes().loadNow(SceneNames::forest(GetParam()));
        world.step(2);
    }

    /// The height of the terrain collider under (x, z), whatever stands there.
    static float terrainUnder(float x, float z) {
        for (const RaycastHit& hit : Physics::raycastAll({x, 100.0f, z}, {0, -1, 0}, 200.0f))
            if (dynamic_cast<HeightfieldCollider*>(hit.collider))
                return hit.point.y;
        ADD_FAILURE() << "no terrain under " << x << ", " << z;
        return 0.0f;
    }

    test::TestEngine world;
};

TEST_P(ForestScene, TheLevelsPointsStandOnTheNavigationMesh) {
    auto& nav = world.scene().service<NavMesh>();
    ASSERT_TRUE(nav.isBaked());
    std::vector<SceneObject*> points = {world.scene().find("LevelPoints/Start")};
    for (const char* list : {"LevelPoints/SpawnPoints", "LevelPoints/InnocentPoints"})
        for (Transform* child : world.scene().find(list)->transform().children())
            points.push_back(&child->sceneObject());
    EXPECT_GE(points.size(), 11u);
    for (SceneObject* p : points) {
        const glm::vec3 at = p->transform().position();
        const auto onMesh = nav.samplePosition(at, 2.0f);
        ASSERT_TRUE(onMesh) << p->name() << " at " << at.x << ", " << at.z;
        EXPECT_LT(glm::distance(glm::vec2(onMesh->x, onMesh->z), glm::vec2(at.x, at.z)), 0.3f) << p->name();
        EXPECT_NEAR(at.y, terrainUnder(at.x, at.z), 0.3f) << p->name();
    }
}

/// Trunks and rocks sit on the terrain (their bases at or a little under it, never above), and no tree
/// stands in the water or on a path.
TEST_P(ForestScene, NothingFloatsAndNoTreeStandsInWaterOrOnAPath) {
    const ForestGround& ground = ForestGround::of(GetParam());
    int trunks = 0;
    for (glm::vec3 middle : trunkMiddles(world.scene())) {
        const glm::vec3 base = middle - glm::vec3(0.0f, 4.5f, 0.0f);
        const float under = terrainUnder(base.x, base.z);
        EXPECT_LE(base.y, under + 0.02f) << "trunk at " << base.x << ", " << base.z;
        EXPECT_GE(base.y, under - 0.8f) << "trunk at " << base.x << ", " << base.z;
        EXPECT_TRUE(ground.isOpenGround(base.x, base.z, 0.5f)) << "trunk at " << base.x << ", " << base.z;
        ++trunks;
    }
    EXPECT_GT(trunks, 1000);
    for (Transform* r : world.scene().find("Rocks")->transform().children()) {
        const glm::vec3 base = r->position();
        const float under = terrainUnder(base.x, base.z);
        EXPECT_LE(base.y, under + 0.02f) << "rock at " << base.x << ", " << base.z;
        EXPECT_GE(base.y, under - 0.6f * r->localScale().x) << "rock at " << base.x << ", " << base.z;
    }
}

/// The ground is drawn where it collides: each tile's finest patches lie on its heightfield (which holds the
/// forest's own heights), and every tile has simpler versions for farther off.
TEST_P(ForestScene, TheDrawnGroundIsTheCollidersSurface) {
    const ForestGround& ground = ForestGround::of(GetParam());
    int tiles = 0;
    for (SceneObject* root : world.scene().roots()) {
        auto* field = root->name() == "Terrain" ? root->getComponent<HeightfieldCollider>() : nullptr;
        if (!field)
            continue;
        ++tiles;
        const glm::vec3 centre = root->transform().position();
        const float cell = field->size.x / float(field->cells);
        for (int i : {0, field->cells / 2, field->cells}) {
            const glm::vec2 at(centre.x + float(i) * cell - field->size.x * 0.5f,
                               centre.z + float(i) * cell - field->size.y * 0.5f);
            EXPECT_FLOAT_EQ(field->heights[size_t(i) * (field->cells + 1) + size_t(i)],
                            ground.height(at.x, at.y));
        }
        const auto patches = root->getComponentsInChildren<MeshRenderer>();
        ASSERT_EQ(patches.size(), 16u);
        for (const MeshRenderer* patch : patches) {
            EXPECT_EQ(patch->lods.size(), 3u);
            const Mesh& m = *patch->mesh;
            for (size_t i = 0; i < m.indices.size(); i += 3) {
                const glm::vec3 a = m.vertices[m.indices[i]].position,
                                b = m.vertices[m.indices[i + 1]].position,
                                c = m.vertices[m.indices[i + 2]].position;
                if (glm::cross(b - a, c - a).y <= 0.0f)
                    continue;  // the skirt under the patch's edge
                for (glm::vec3 p : {a, b, c}) {
                    const int x = int(std::lround((p.x + field->size.x * 0.5f) / cell));
                    const int z = int(std::lround((p.z + field->size.y * 0.5f) / cell));
                    ASSERT_EQ(p.y, field->heights[size_t(z) * (field->cells + 1) + size_t(x)])
                        << "tile at " << centre.x << ", " << centre.z;
                }
            }
        }
    }
    EXPECT_EQ(tiles, 16);
}

/// Inside the ridges bushes and grass grow from the terrain (bases at or a little under it) and never in
/// the water; a sample of each, to keep the test quick.
TEST_P(ForestScene, UndergrowthGrowsFromTheGroundAndOutOfTheWater) {
    const ForestGround& ground = ForestGround::of(GetParam());
    for (const char* name : {"Bushes", "Grass"}) {
        const auto* drawn = world.scene().find(name)->getComponent<InstancedMeshRenderer>();
        ASSERT_NE(drawn, nullptr) << name;
        ASSERT_GT(drawn->instances().size(), 100u) << name;
        for (size_t i = 0; i < drawn->instances().size(); i += 13) {
            const glm::mat4& placed = drawn->instances()[i].matrix;
            const glm::vec3 base(placed[3]);
            if (std::max(std::abs(base.x), std::abs(base.z)) > ForestGround::kOpen)
                continue;  // the ridges' steep sides, only seen from afar
            const float under = terrainUnder(base.x, base.z);
            // On a slope a plant rests on its low side, so its middle sits a little into the hill.
            const float sunk = 0.5f * glm::length(glm::vec3(placed[0]));
            EXPECT_LE(base.y, under + 0.05f) << name << " at " << base.x << ", " << base.z;
            EXPECT_GE(base.y, under - sunk) << name << " at " << base.x << ", " << base.z;
            EXPECT_GT(ground.waterDistance(base.x, base.z), 0.0f)
                << name << " at " << base.x << ", " << base.z;
        }
    }
}

/// The hunter stands at the start point and is still on the ground there a second later.
TEST_P(ForestScene, TheHunterStandsOnTheGroundAtTheStartPoint) {
    const glm::vec3 start = world.scene().find("LevelPoints/Start")->transform().position();
    world.stepSeconds(1.0);
    SceneObject* hunter = findWithTag("Player");
    ASSERT_NE(hunter, nullptr);
    const glm::vec3 at = hunter->transform().position();
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(start.x, start.z)), 0.2f);
    EXPECT_NEAR(at.y, terrainUnder(at.x, at.z), 0.15f);
}

/// Every forest has the surfaces the impact effects tell apart; the cabin brings metal and glass. The
/// ground itself is untagged.
TEST_P(ForestScene, HasTheSurfacesOfTheImpactEffects) {
    std::vector<std::string> tags = {"wood", "concrete", "water"};
    if (GetParam() == 2)
        tags.insert(tags.end(), {"metal", "glass"});
    for (const std::string& tag : tags)
        EXPECT_NE(findWithTag(tag), nullptr) << tag;
    const auto grounds = findObjectsOfType<HeightfieldCollider>();
    ASSERT_FALSE(grounds.empty());
    for (const HeightfieldCollider* ground : grounds)
        EXPECT_EQ(ground->sceneObject().tag(), "Untagged") << ground->sceneObject().name();
}

/// The hunting stand stands on dry open ground with its ladder's trigger, foot on the terrain, head at the
/// deck, so the hunter can climb it.
TEST_P(ForestScene, HasAHuntingStandWithAClimbableLadder) {
    SceneObject* stand = world.scene().find("HuntingStand");
    ASSERT_NE(stand, nullptr);
    const glm::vec3 at = stand->transform().position();
    EXPECT_TRUE(ForestGround::of(GetParam()).isOpenGround(at.x, at.z, 0.5f)) << at.x << ", " << at.z;
    SceneObject* ladderObject = stand->findChild("Ladder");
    ASSERT_NE(ladderObject, nullptr);
    const auto* ladder = ladderObject->getComponent<Ladder>();
    const auto* zone = ladderObject->getComponent<BoxCollider>();
    ASSERT_TRUE(ladder && zone && ladder->bottom && ladder->top);
    EXPECT_TRUE(zone->isTrigger);
    const glm::vec3 foot = ladder->bottom->transform().position();
    EXPECT_NEAR(foot.y, terrainUnder(foot.x, foot.z), 0.3f);
    const glm::vec3 deck = stand->findChild("Deck")->transform().position();
    EXPECT_GT(ladder->top->transform().position().y, deck.y);
    EXPECT_GT(deck.y - foot.y, 2.5f);
}

/// Wind and birds play everywhere, running water at the forest's water, and Duskmire's campfire crackles.
TEST_P(ForestScene, PlaysItsAmbience) {
    std::vector<std::string> sounds = {"Ambience", "WaterSound"};
    if (GetParam() == 3)
        sounds.push_back("FireSound");
    for (const std::string& name : sounds) {
        SceneObject* o = world.scene().find(name);
        ASSERT_NE(o, nullptr) << name;
        auto* source = o->getComponent<AudioSource>();
        ASSERT_NE(source, nullptr) << name;
        EXPECT_TRUE(source->isPlaying()) << name;
        EXPECT_TRUE(source->loop()) << name;
    }
    const glm::vec3 water = world.scene().find("WaterSound")->transform().position();
    EXPECT_LT(ForestGround::of(GetParam()).waterDistance(water.x, water.z), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Forests, ForestScene, ::testing::Values(1, 2, 3));

/// A forest built headless at one of its levels, as that level plays it.
class ForestLevel : public test::ProfileFixture, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        startUi(world.engine());
        registerGameScenes(world.engine().scenes());
        DataCentre::CurrentLevel = std::get<1>(GetParam()) - 1;
        world.engine().scenes().loadNow(SceneNames::forest(std::get<0>(GetParam())));
        world.step(2);
    }
    test::TestEngine world;
};

/// Each level's woods leave its points walkable: the hunter's start and the animals' places on the
/// navigation mesh, each way point within a step of it.
TEST_P(ForestLevel, ItsPointsStandOnTheNavigationMesh) {
    auto& nav = world.scene().service<NavMesh>();
    ASSERT_TRUE(nav.isBaked());
    const LoadedLevelLayout loaded = LevelLayout::load(std::get<0>(GetParam()), std::get<1>(GetParam()));
    ASSERT_TRUE(loaded.layout) << loaded.error;
    const ForestGround& ground = ForestGround::of(std::get<0>(GetParam()));
    auto offMesh = [&](glm::vec3 at) {
        at.y = ground.height(at.x, at.z);
        const auto onMesh = nav.samplePosition(at, 2.0f);
        return onMesh ? glm::distance(glm::vec2(onMesh->x, onMesh->z), glm::vec2(at.x, at.z)) : 1e9f;
    };
    std::vector<glm::vec3> points = {loaded.layout->start.position};
    for (const auto* list : {&loaded.layout->spawnPoints, &loaded.layout->innocentPoints})
        for (const LevelPoint& p : *list)
            points.push_back(p.position);
    for (glm::vec3 at : points)
        EXPECT_LT(offMesh(at), 0.3f) << "point " << at.x << ", " << at.z;
    for (glm::vec3 at : loaded.layout->wayPoints)
        EXPECT_LT(offMesh(at), 1.5f) << "way point " << at.x << ", " << at.z;
}

/// Each level opens on a view into the woods: no trunk stands in a lane ahead of its start.
TEST_P(ForestLevel, ItsStartLooksDownALaneClearOfTrunks) {
    const LoadedLevelLayout level = LevelLayout::load(std::get<0>(GetParam()), std::get<1>(GetParam()));
    ASSERT_TRUE(level.layout) << level.error;
    const glm::vec2 start(level.layout->start.position.x, level.layout->start.position.z);
    const float yaw = glm::radians(level.layout->start.yaw);
    const glm::vec2 ahead(-std::sin(yaw), -std::cos(yaw));
    for (glm::vec3 middle : trunkMiddles(world.scene())) {
        const glm::vec2 rel = glm::vec2(middle.x, middle.z) - start;
        const float along = glm::dot(rel, ahead);
        const float aside = std::abs(rel.x * ahead.y - rel.y * ahead.x);
        EXPECT_FALSE(along > 3.0f && along < 22.0f && aside < 1.5f)
            << "a trunk " << along << " m ahead, " << aside << " m aside";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ForestLevel,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Range(1, 11)));

}  // namespace

/// The pheasants stand on the ground, and the crows' line to their mark stays over the tallest crowns
/// (a big pine is about 16 m) wherever the hills rise under it.
TEST_P(ForestScene, BirdsWalkOnTheGroundAndTheFlockFliesOverTheTrees) {
    world.step();
    int pheasants = 0;
    for (SceneObject* o : world.scene().roots())
        if (o->name() == "Pheasant") {
            ++pheasants;
            const glm::vec3 at = o->transform().position();
            EXPECT_NEAR(at.y, terrainUnder(at.x, at.z), 0.05f) << "pheasant at " << at.x << ", " << at.z;
        }
    EXPECT_EQ(pheasants, 3);
    const glm::vec3 mark = findWithTag("Pos")->transform().position();
    int crows = 0;
    for (SceneObject* crow : findAllWithTag("flesh")) {
        if (crow->name() != "Crow")
            continue;
        ++crows;
        const glm::vec3 from = crow->transform().position();
        for (float f = 0.0f; f <= 1.0f; f += 0.02f) {
            const glm::vec3 p = glm::mix(from, mark, f);
            EXPECT_GT(p.y - terrainUnder(p.x, p.z), 17.0f) << "crow's line at " << p.x << ", " << p.z;
        }
    }
    EXPECT_EQ(crows, 6);
    const auto swallows = findObjectsOfType<RandomPositionScript>();
    EXPECT_EQ(swallows.size(), 4u);
    for (auto* box : swallows)
        for (float x = box->xPos1; x <= box->xPos2; x += 1.0f)
            for (float z = box->zPos1; z <= box->zPos2; z += 1.0f)
                EXPECT_LT(terrainUnder(x, z), box->yPos1 - 0.5f) << "swallow's box over " << x << ", " << z;
}

/// The buzzards and ravens roam straight at their own height towards points up to 400 m round the hunter,
/// which is anywhere over the terrain, ridges included. So each flies over the highest top drawn in the
/// whole forest (ground, crowns, rocks, buildings) with room to spare, and a minute later it is still
/// there at the same height.
TEST_P(ForestScene, RoamingBirdsFlyOverTheHighestTopInTheForest) {
    constexpr float kMargin = 5.0f;
    auto roaming = [](SceneObject& o) {
        const SceneObject& root = o.transform().root().sceneObject();
        return root.getComponent<AttackScript>() || root.getComponent<RunningScript>();
    };
    float highest = -1e9f;
    std::string what;
    auto take = [&](const Mesh* mesh, const glm::mat4& m, const SceneObject& o) {
        if (!mesh || mesh->bounds().empty())
            return;
        const float top = mesh->bounds().transformed(m).max.y;
        if (top > highest)
            highest = top, what = o.name();
    };
    for (MeshRenderer* r : MeshRenderer::all(world.engine()))
        if (!roaming(r->sceneObject()))
            take(r->mesh.get(), r->transform().localToWorldMatrix(), r->sceneObject());
    for (InstancedMeshRenderer* r : InstancedMeshRenderer::all(world.engine()))
        for (const InstancedMeshRenderer::Instance& i : r->instances())
            take(r->mesh.get(), r->transform().localToWorldMatrix() * i.matrix, r->sceneObject());
    std::vector<SceneObject*> birds;
    for (SceneObject* o : world.scene().roots())
        if (roaming(*o))
            birds.push_back(o);
    ASSERT_EQ(birds.size(), 4u);
    std::vector<float> heights;
    for (SceneObject* bird : birds) {
        heights.push_back(bird->transform().position().y);
        EXPECT_GT(heights.back(), highest + kMargin) << bird->name() << " under " << what;
    }
    RecordProperty("highest", std::to_string(highest) + " " + what + " lowest bird " +
                                  std::to_string(*std::min_element(heights.begin(), heights.end())));
    world.stepSeconds(60.0);
    for (size_t i = 0; i < birds.size(); ++i)
        EXPECT_FLOAT_EQ(birds[i]->transform().position().y, heights[i]) << birds[i]->name();
}
