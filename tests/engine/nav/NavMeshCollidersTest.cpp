/*
 * Bakes a navigation mesh from box colliders and checks that a wall counts only if it is both
 * active and marked for navigation. Each case builds ground and wall, sets the wall's two flags,
 * bakes, and tells from the length of a path whether the wall is in the mesh.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

struct WallCase {
    bool navigationStatic;
    bool active;
    bool blocks;
};

class BakeFromColliders : public ::testing::TestWithParam<WallCase> {
protected:
    BoxCollider& box(const char* name, glm::vec3 at, glm::vec3 size) {
        SceneObject& o = world.make(name);
        o.transform().setPosition(at);
        auto& c = o.addComponent<BoxCollider>();
        c.size = size;
        return c;
    }

    test::TestEngine world;
};

TEST_P(BakeFromColliders, TakesOnlyActiveCollidersMarkedForNavigation) {
    // Centred half a metre down and 1 m thick, so its top is at y = 0.
    box("Ground", {0, -0.5f, 0}, {30, 1, 30}).navigationStatic = true;
    BoxCollider& wall = box("Wall", {0, 1.5f, 0}, {16, 3, 1});
    wall.navigationStatic = GetParam().navigationStatic;
    wall.sceneObject().setActive(GetParam().active);
    std::vector<glm::vec3> corners;
    NavMesh& mesh = world.scene().service<NavMesh>();
    ASSERT_TRUE(mesh.bake());
    ASSERT_EQ(mesh.findPath({0, 0, 8}, {0, 0, -8}, corners), NavMesh::PathStatus::Complete);
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    // The straight way is 16 m. Round an end at x = 8 it is at least 2 * 10.97 + 1, about 22.9 m,
    // so 20 m separates the two.
    if (GetParam().blocks)
        EXPECT_GT(length, 20.0f);  // round an end of the 16 m wall
    else
        EXPECT_NEAR(length, 16.0f, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Walls, BakeFromColliders,
                         ::testing::Values(WallCase{true, true, true}, WallCase{false, true, false},
                                           WallCase{true, false, false}));

}  // namespace
