// A group of cylinders answers rays, overlaps, the character capsule's sweeps and the navigation bake as
// the same cylinders do when each is a collider of its own. The group stands on layer 1 and the single
// cylinders at the same places on layer 2, so each query can ask one or the other.

#include "engine/physics/CylinderGroupCollider.h"

#include <glm/geometric.hpp>

#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/CylinderCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace ww;
using namespace ww::test;

namespace {

constexpr int kGroup = 1, kSingles = 2;

/// Trunks of three sizes (two of the same size), standing on the ground.
const CylinderGroupCollider::Cylinder kTrunks[] = {
    {{0.0f, 4.5f, -5.0f}, 0.3f, 9.0f},
    {{2.0f, 4.5f, -5.5f}, 0.3f, 9.0f},
    {{-3.0f, 1.0f, -4.0f}, 0.6f, 2.0f},
    {{1.0f, 3.0f, 3.0f}, 0.25f, 6.0f},
};

class CylinderGroupTest : public PhysicsTest {
protected:
    CylinderGroupTest() {
        SceneObject& stand = te.make("Stand");
        stand.setLayer(kGroup);
        stand.setTag("wood");
        group = &stand.addComponent<CylinderGroupCollider>();
        group->cylinders.assign(std::begin(kTrunks), std::end(kTrunks));
        group->navigationStatic = true;
        for (const auto& t : kTrunks) {
            SceneObject& o = te.make("Trunk");
            o.setLayer(kSingles);
            o.transform().setPosition(t.center);
            auto& c = o.addComponent<CylinderCollider>();
            c.radius = t.radius;
            c.height = t.height;
            c.navigationStatic = true;
            singles.push_back(&c);
        }
        world().setLayerCollision(kGroup, kSingles, false);
    }

    CylinderGroupCollider* group = nullptr;
    std::vector<CylinderCollider*> singles;
};

struct RayCase {
    const char* name;
    glm::vec3 from, direction;
    int trunk;  // the trunk the ray hits, -1 for the ground or nothing
};

class CylinderGroupRays : public CylinderGroupTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(CylinderGroupRays, HitWhereTheSingleCylindersAreHit) {
    const RayCase& ray = GetParam();
    const auto grouped = world().raycast(ray.from, ray.direction, 50.0f, LayerMask::of(kGroup));
    const auto single = world().raycast(ray.from, ray.direction, 50.0f, LayerMask::of(kSingles));
    ASSERT_EQ(grouped.has_value(), single.has_value());
    ASSERT_EQ(single.has_value(), ray.trunk >= 0);
    if (!single)
        return;
    EXPECT_EQ(single->collider, singles[size_t(ray.trunk)]);
    EXPECT_EQ(grouped->collider, group);
    EXPECT_TRUE(grouped->object().compareTag("wood"));
    EXPECT_EQ(grouped->point, single->point);
    EXPECT_EQ(grouped->normal, single->normal);
    EXPECT_EQ(grouped->distance, single->distance);
}

INSTANTIATE_TEST_SUITE_P(Physics, CylinderGroupRays,
                         ::testing::Values(RayCase{"Level", {1.1f, 1.5f, 6.0f}, {0, 0, -1}, 3},
                                           RayCase{
                                               "ThroughTheNearerOfTwo", {-10.0f, 2.0f, -5.2f}, {1, 0, 0}, 0},
                                           RayCase{"Slanting", {6.0f, 6.0f, -2.0f}, {-1, -0.3f, -0.8f}, 1},
                                           RayCase{"DownOntoATop", {-3.1f, 8.0f, -4.2f}, {0, -1, 0}, 2},
                                           RayCase{"BetweenThem", {-1.2f, 1.5f, 5.0f}, {0, 0, -1}, -1},
                                           RayCase{"FromInsideOne", {0.0f, 2.0f, -5.0f}, {0, 0, 1}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CylinderGroupTest, OverlapsFindTheGroupWhereASingleCylinderIsFound) {
    for (glm::vec3 at :
         {glm::vec3(0.5f, 2.0f, -5.0f), glm::vec3(-3.0f, 2.3f, -4.0f), glm::vec3(1.0f, 2.0f, 0.0f)}) {
        const auto single = world().overlapSphere(at, 0.3f, LayerMask::of(kSingles));
        const auto grouped = world().overlapSphere(at, 0.3f, LayerMask::of(kGroup));
        EXPECT_EQ(grouped.size(), single.size()) << at.x << ", " << at.y << ", " << at.z;
        if (!grouped.empty()) {
            EXPECT_EQ(grouped.front(), group);
        }
    }
    EXPECT_EQ(world().overlapSphere({0.5f, 2.0f, -5.0f}, 0.3f, LayerMask::of(kGroup)).size(), 1u);
}

TEST_F(CylinderGroupTest, ACapsuleWalkingIntoThemStopsWhereTheSingleCylindersStopIt) {
    const int walkers[] = {3, 4};
    world().setLayerCollision(walkers[0], kSingles, false);
    world().setLayerCollision(walkers[1], kGroup, false);
    world().setLayerCollision(walkers[0], walkers[1], false);
    std::vector<CharacterCapsule*> capsules;
    for (int layer : walkers) {
        SceneObject& o = te.make("Walker");
        o.setLayer(layer);
        o.transform().setPosition({0.4f, 0.02f, 0.0f});
        auto& c = o.addComponent<CharacterCapsule>();
        c.center = {0, 1, 0};
        capsules.push_back(&c);
    }
    // Into the first trunk a little off its axis, then sliding round it.
    for (int i = 0; i < 120; ++i) {
        for (CharacterCapsule* c : capsules)
            c->move(glm::vec3(0.0f, -1.0f, -4.0f) / 60.0f);
        te.step();
    }
    const glm::vec3 a = capsules[0]->transform().position(), b = capsules[1]->transform().position();
    EXPECT_EQ(a, b);
    // It met the trunk: it slid off sideways rather than walking the 8 m through it.
    EXPECT_GT(std::abs(a.x - 0.4f), 0.05f);
    EXPECT_GT(glm::distance(glm::vec2(a.x, a.z), glm::vec2(0.0f, -5.0f)), 0.3f + 0.5f - 0.01f);
}

TEST_F(CylinderGroupTest, GivesTheNavigationBakeTheSingleCylindersTriangles) {
    std::vector<glm::vec3> grouped, single;
    std::vector<int> groupedIndices, singleIndices;
    group->collectTriangles(grouped, groupedIndices);
    for (CylinderCollider* c : singles)
        c->collectTriangles(single, singleIndices);
    EXPECT_EQ(grouped, single);
    EXPECT_EQ(groupedIndices, singleIndices);
}

}  // namespace
