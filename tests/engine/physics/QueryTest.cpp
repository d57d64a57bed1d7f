/*
 * Checks what the physics queries report: which collider a ray, a sphere cast or an overlap meets,
 * at what distance, and which layers and triggers it leaves out. The RaycastMask fixture lays a
 * row of boxes along +X, shared by the parameterised cases and two plain tests. The remaining
 * tests place their own objects, mostly beside the fixture's ground, which also counts in overlaps
 * and in the world's collider list. The last two look at the triangles colliders hand out, where
 * winding, world position and appended indices matter.
 */
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/HeightfieldCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace ww;
using namespace ww::test;

namespace {

struct RayCase {
    const char* name;
    uint32_t mask;
    const char* expected;  // null: no hit
    float distance;
};

class RaycastMask : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {
protected:
    RaycastMask() {
        // Along +X from the origin at 1 m height: layer 1 at 3 m, layer 2 at 6 m, layer 0 at 9 m.
        box("Near", {3.5f, 1, 0}, {1, 1, 1}, 1);
        box("Middle", {6.5f, 1, 0}, {1, 1, 1}, 2);
        box("Far", {9.5f, 1, 0}, {1, 1, 1}, 0);
        // Spans x 1 to 2, in front of Near and on the same layer 1. A default ray that reports
        // Near at 3 m has therefore also passed over a trigger.
        auto& t = box("Trigger", {1.5f, 1, 0}, {1, 1, 1}, 1);
        t.isTrigger = true;
    }
};

TEST_P(RaycastMask, ReturnsTheNearestHitOnTheMaskedLayers) {
    const RayCase& c = GetParam();
    // The direction has length 2, so a distance counted in direction lengths would give 1.5 for
    // Near. The expected 3 shows that distances are in metres.
    auto hit = Physics::raycast({0, 1, 0}, {2, 0, 0}, 50.0f, c.mask);  // the direction need not be unit
    if (!c.expected) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.x, c.distance, 1e-3f);
    // The ray enters through the face that looks back at its origin, so the normal points against
    // the ray.
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
    EXPECT_EQ(hit->rigidbody(), nullptr);
}

// Each distance is a box's near face: centre minus half its 1 m edge, so Near is 3.5 - 0.5 = 3.
// The case names become test names, which must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Physics, RaycastMask,
                         ::testing::Values(RayCase{"AllLayers", LayerMask::all, "Near", 3.0f},
                                           RayCase{"SkipsLayer1", LayerMask::all & ~LayerMask::of(1),
                                                   "Middle", 6.0f},
                                           RayCase{"OnlyLayer0", LayerMask::of(0), "Far", 9.0f},
                                           RayCase{"NoMatchingLayer", LayerMask::of(5), nullptr, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST_F may use the parameterised fixture as long as it does not call GetParam, which has
// no value here.
TEST_F(RaycastMask, StopsAtMaxDistanceAndSeesTriggersOnlyWhenAsked) {
    // Stops 0.1 m short of Near's face. The trigger at 1 m is within reach, so the miss also
    // covers the default of ignoring it.
    EXPECT_FALSE(Physics::raycast({0, 1, 0}, {1, 0, 0}, 2.9f));
    auto withTriggers = Physics::raycast({0, 1, 0}, {1, 0, 0}, 50.0f, LayerMask::all, QueryTriggers::Collide);
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(withTriggers->object().name(), "Trigger");
}

TEST_F(RaycastMask, RaycastAllListsHitsNearestFirst) {
    auto hits = Physics::raycastAll({0, 1, 0}, {1, 0, 0}, 50.0f);
    // Three hits, not four: the trigger is left out. The assertion ends the test before a shorter
    // list could be indexed out of range.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object().name(), "Near");
    EXPECT_EQ(hits[1].object().name(), "Middle");
    EXPECT_EQ(hits[2].object().name(), "Far");
}

TEST_F(PhysicsTest, RayFromABodysOwnSurfaceDoesNotHitIt) {
    // The hunter's headroom check: a ray up from its feet sees the ceiling, not its own capsule.
    SceneObject& hunter = te.make("Hunter");
    hunter.transform().setPosition({0, 0.02f, 0});
    hunter.addComponent<CharacterCapsule>();
    // With no ceiling yet, the capsule is the one thing in the ray's path, so a miss here means
    // that it was ignored.
    EXPECT_FALSE(Physics::raycast(hunter.transform().position(), {0, 1, 0}, 2.2f));
    // The underside is at 2.2 - 0.1 = 2.1 m, and the ray from 0.02 m reaches 2.22 m.
    box("Ceiling", {0, 2.2f, 0}, {4, 0.2f, 4});
    auto hit = Physics::raycast(hunter.transform().position(), {0, 1, 0}, 2.2f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "Ceiling");
}

TEST_F(PhysicsTest, ZeroDirectionLogsAndFindsNothing) {
    EXPECT_FALSE(Physics::raycast({0, 1, 0}, {0, 0, 0}, 10.0f));
    EXPECT_TRUE(Log::contains("non-zero direction"));
}

TEST_F(PhysicsTest, SphereCastFindsWhatARayMisses) {
    box("Post", {0, 1, -5}, {0.2f, 2, 0.2f});
    // The post reaches only to x = 0.1, so a ray at x = 0.5 passes 0.4 m beside it.
    EXPECT_FALSE(Physics::raycast({0.5f, 1, 0}, {0, 0, -1}, 10.0f));
    auto hit = Physics::sphereCast({0.5f, 1, 0}, 0.5f, {0, 0, -1}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "Post");
    // The front face is 4.9 m away. The sphere's centre is 0.4 m to the side of the edge, so it
    // touches when still sqrt(0.25 - 0.16) = 0.3 m short of it: 4.9 - 0.3 = 4.6.
    EXPECT_NEAR(hit->distance, 5.0f - 0.1f - std::sqrt(0.25f - 0.16f), 0.05f);
}

TEST_F(PhysicsTest, OverlapSphereReturnsCollidersInsideItsRadiusOnTheMask) {
    box("Inside", {1, 1, 0}, {0.5f, 0.5f, 0.5f});
    box("OtherLayer", {-1, 1, 0}, {0.5f, 0.5f, 0.5f}, 7);
    box("Outside", {4, 1, 0}, {0.5f, 0.5f, 0.5f});
    // Ground belongs in the result, as its top is 1 m below the centre. Outside starts at x =
    // 3.75, beyond the 2 m radius.
    auto found = Physics::overlapSphere({0, 1, 0}, 2.0f, LayerMask::all & ~LayerMask::of(7));
    std::vector<std::string> names;
    for (Collider* c : found)
        names.push_back(c->sceneObject().name());
    // Sorted so that the test does not depend on the order in which the query lists colliders.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Ground", "Inside"}));
}

TEST(PhysicsHeightfield, FollowsTheTerrainMeshDiagonals) {
    // 2 x 2 cells of 1 m with the middle sample raised: the two cells split their squares along
    // different diagonals, which gives different heights at the probed points.
    TestEngine te;
    auto& field = te.make("Terrain").addComponent<HeightfieldCollider>();
    field.cells = 2;
    field.size = {2, 2};
    // Two cells a side need 3 x 3 samples. Index 4 is the middle one, at world (1, 1).
    field.heights = {0, 0, 0, 0, 1, 0, 0, 0, 0};
    field.transform().setPosition({1, 0, 1});  // grid corner (0, 0) at the world origin
    struct Probe {
        float x, z, height;
    };
    // Cell (0, 0) splits along (0,0)-(1,1); cell (1, 0) along (2,0)-(1,1).
    for (Probe p : {Probe{0.8f, 0.3f, 0.3f}, Probe{1.2f, 0.3f, 0.3f}, Probe{0.3f, 0.8f, 0.3f}}) {
        // At (0.8, 0.3) the triangle below the diagonal rises with z alone and gives 0.3. Split
        // the other way, the height would be 0.8 + 0.3 - 1 = 0.1, and the other two probes would
        // also read 0.1.
        auto hit = Physics::raycast({p.x, 5, p.z}, {0, -1, 0}, 10.0f);
        ASSERT_TRUE(hit) << p.x << "," << p.z;
        EXPECT_NEAR(hit->point.y, p.height, 1e-3f) << p.x << "," << p.z;
    }
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;
    field.collectTriangles(vertices, indices);
    EXPECT_EQ(indices.size(), 2u * 2u * 2u * 3u);
}

TEST_F(PhysicsTest, CollectTrianglesGivesTheBoxInWorldSpace) {
    auto& b = box("Rock", {10, 1, 0}, {2, 2, 2});
    b.navigationStatic = true;
    std::vector<glm::vec3> vertices{{0, 0, 0}};  // appends after what is there
    std::vector<int> indices;
    b.collectTriangles(vertices, indices);
    // One vertex was there before and the box adds its 8 corners. The 36 indices are 6 faces of 2
    // triangles each.
    ASSERT_EQ(vertices.size(), 9u);
    ASSERT_EQ(indices.size(), 36u);
    for (size_t i = 1; i < vertices.size(); ++i) {
        EXPECT_NEAR(std::abs(vertices[i].x - 10.0f), 1.0f, 1e-5f);
        EXPECT_NEAR(std::abs(vertices[i].y - 1.0f), 1.0f, 1e-5f);
    }
    // Indices must count from the vertices already in the list. A 0 would tie a face to the vertex
    // at the origin.
    for (int i : indices)
        EXPECT_GE(i, 1);
    // Every face points outward: its normal agrees with the direction from the box centre.
    for (size_t t = 0; t < indices.size(); t += 3) {
        const glm::vec3 a = vertices[indices[t]], b2 = vertices[indices[t + 1]], c = vertices[indices[t + 2]];
        const glm::vec3 n = glm::cross(b2 - a, c - a);
        EXPECT_GT(glm::dot(n, (a + b2 + c) / 3.0f - glm::vec3(10, 1, 0)), 0.0f);
    }
    // The world lists its colliders for the navigation bake.
    EXPECT_EQ(world().colliders().size(), 2u);
}

}  // namespace
