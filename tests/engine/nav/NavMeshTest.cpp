/*
 * Checks baking and queries on a navigation mesh: snapping points to the ground, finding whole and
 * partial paths, crossing tile edges, and baking again after a change of settings. The main
 * fixture only adds terrain triangles and does not bake, so that a test can add obstacles first or
 * see what a query does without a mesh. Expected heights come from the same function that shaped
 * the terrain. The tests outside the fixture start from an empty world, since they need flat
 * ground or none.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/nav/NavBake.h"
#include "engine/nav/NavMesh.h"
#include "engine/platform/Log.h"
#include "tests/engine/nav/NavGeometry.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// Rolling ground, y = 1.5 sin(x / 6) + z / 10, on a 40 m square.
float terrain(float x, float z) {
    return 1.5f * std::sin(x / 6.0f) + z / 10.0f;
}

class NavMeshTest : public ::testing::Test {
protected:
    NavMeshTest() { test::groundGrid(40.0f, 1.0f, terrain).addTo(mesh()); }
    NavMesh& mesh() { return world.scene().service<NavMesh>(); }
    test::TestEngine world;
};

struct SampleCase {
    glm::vec3 point;
    float maxDistance;
    bool found;
};

class SamplePosition : public NavMeshTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SamplePosition, SnapsOntoTheTerrainWithinTheDistanceOnly) {
    const auto [point, maxDistance, found] = GetParam();
    ASSERT_TRUE(mesh().bake());
    const auto hit = mesh().samplePosition(point, maxDistance);
    // Has to end the test on a mismatch, because the lines below dereference the hit.
    ASSERT_EQ(hit.has_value(), found);
    if (!found)
        return;
    EXPECT_NEAR(hit->x, point.x, 0.05f);
    EXPECT_NEAR(hit->z, point.z, 0.05f);
    EXPECT_NEAR(hit->y, terrain(point.x, point.z), 0.02f);
}

// The height offset is set against the search distance: at (3, 4) the ground is about 1.12 m high,
// so 1.5 m above it is found within 2 m and 5 m above is not. The last point lies 40 m outside the
// square, which ends at x = 20.
INSTANTIATE_TEST_SUITE_P(Points, SamplePosition,
                         ::testing::Values(SampleCase{{3, terrain(3, 4) + 1.5f, 4}, 2.0f, true},
                                           SampleCase{{-7, terrain(-7, -2) + 0.2f, -2}, 0.5f, true},
                                           SampleCase{
                                               {5, terrain(5, 5) - 1.0f, 5}, 1.5f, true},  // below the ground
                                           SampleCase{{3, terrain(3, 4) + 5.0f, 4}, 2.0f, false},
                                           SampleCase{{60, 0, 0}, 10.0f, false}));

TEST_F(NavMeshTest, AQueryBeforeAnyBakeStartsOneInTheBackgroundAndFindsNothing) {
    // The fixture has added geometry but baked nothing, so this first query finds no mesh and sets
    // the background bake going.
    EXPECT_FALSE(mesh().samplePosition({0, 0, 0}, 3.0f).has_value());
    EXPECT_TRUE(mesh().isBaking());
    EXPECT_FALSE(mesh().isBaked());
    // Waits for the background bake and puts its mesh in place; the same query then succeeds.
    EXPECT_TRUE(mesh().finishBake());
    EXPECT_FALSE(mesh().isBaking());
    EXPECT_TRUE(mesh().samplePosition({0, 0, 0}, 3.0f).has_value());
    EXPECT_GT(mesh().polygonCount(), 0);
}

TEST_F(NavMeshTest, PathGoesRoundAnObstacle) {
    test::Triangles rock;
    // The ground under the rock stays within about 1.6 m of zero, so a box from -2 to 6 leaves no
    // gap below and is too tall to step onto.
    test::addBox(rock, {-8, -2, -1}, {8, 6, 1});
    rock.addTo(mesh());
    ASSERT_TRUE(mesh().bake());
    std::vector<glm::vec3> corners;
    ASSERT_EQ(mesh().findPath({0, terrain(0, 10), 10}, {0, terrain(0, -10), -10}, corners),
              NavMesh::PathStatus::Complete);
    // A straight path would have two corners, its start and its end; a third means there is a
    // turn.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_LT(glm::distance(corners.front(), glm::vec3(0, terrain(0, 10), 10)), 0.3f);
    EXPECT_LT(glm::distance(corners.back(), glm::vec3(0, terrain(0, -10), -10)), 0.3f);
    for (glm::vec3 c : corners)
        EXPECT_FALSE(std::abs(c.x) < 8.0f && std::abs(c.z) < 1.0f);
}

TEST_F(NavMeshTest, PathToAWalledOffPlaceIsPartial) {
    // A pen of four walls round (10, 10): its inside is walkable but cannot be reached.
    test::Triangles pen;
    // The walls are 1 m thick and overlap at the corners, which leaves no gap and encloses a floor
    // 6 m square.
    test::addBox(pen, {6, -3, 6}, {14, 6, 7});
    test::addBox(pen, {6, -3, 13}, {14, 6, 14});
    test::addBox(pen, {6, -3, 6}, {7, 6, 14});
    test::addBox(pen, {13, -3, 6}, {14, 6, 14});
    pen.addTo(mesh());
    ASSERT_TRUE(mesh().bake());
    std::vector<glm::vec3> corners;
    EXPECT_EQ(mesh().findPath({-10, terrain(-10, -10), -10}, {10, terrain(10, 10), 10}, corners),
              NavMesh::PathStatus::Partial);
    // A partial path still yields corners, leading as far as the agent can get.
    ASSERT_FALSE(corners.empty());
    // The pen's outer faces are 4 m from its centre, so a path that ends outside is well over 2 m
    // short of the goal.
    EXPECT_GT(glm::distance(corners.back(), glm::vec3(10, terrain(10, 10), 10)), 2.0f);
}

TEST(NavMeshBake, APathCrossesTileEdgesAsStraightAsOverOneTile) {
    // 100 m of flat ground is three tiles a side at the default cell size.
    test::TestEngine world;
    NavMesh& mesh = world.scene().service<NavMesh>();
    test::groundGrid(100.0f, 2.0f, [](float, float) { return 0.0f; }).addTo(mesh);
    ASSERT_TRUE(mesh.bake());
    // Guards the test itself: with tiles so large that two or fewer spanned the ground, the path
    // would cross too few edges to prove much.
    ASSERT_GT(100.0f / (mesh.settings().cellSize * NavBake::kTileCells), 2.0f);
    std::vector<glm::vec3> corners;
    ASSERT_EQ(mesh.findPath({-45, 0, -45}, {45, 0, 45}, corners), NavMesh::PathStatus::Complete);
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    // The straight diagonal is about 127.3 m; a path that bent at tile edges would come out longer
    // than the half metre allowed.
    EXPECT_NEAR(length, std::sqrt(2.0f) * 90.0f, 0.5f);
}

TEST(NavMeshBake, WithoutGeometryItLogsHowToGiveSome) {
    test::TestEngine world;
    NavMesh& mesh = world.scene().service<NavMesh>();
    // Neither colliders nor triangles exist here, so the bake must report failure, and the query
    // after it must cope with there being no mesh.
    EXPECT_FALSE(mesh.bake());
    EXPECT_TRUE(Log::contains("mark colliders navigationStatic or add triangles"));
    EXPECT_FALSE(mesh.samplePosition({0, 0, 0}, 5.0f).has_value());
}

TEST_F(NavMeshTest, SettingsChangeBakesAgain) {
    ASSERT_TRUE(mesh().bake());
    NavMeshSettings s = mesh().settings();
    // At x = 0 the ground climbs 0.25 along x and 0.1 along z, a slope of about 15 degrees, so the
    // point sampled below loses its walkable ground.
    s.agentMaxSlope = 5.0f;  // the ground's slopes are steeper than this almost everywhere
    mesh().setSettings(s);
    mesh().bake();
    // The point lies on the ground itself, so finding nothing means the earlier mesh no longer
    // answers.
    EXPECT_FALSE(mesh().samplePosition({0, terrain(0, 0), 0}, 1.0f).has_value());
}

}  // namespace
