#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/SceneObject.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

void expectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z;
}

TEST(Transform, ChildWorldPoseFollowsParent) {
    test::TestEngine world;
    SceneObject& parent = world.make("parent");
    SceneObject& child = world.make("child", &parent);
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    child.transform().setLocalPosition({0, 0, -2});  // two metres ahead of the parent
    expectNear(child.transform().position(), {8, 0, 0});
    expectNear(child.transform().forward(), {-1, 0, 0});
}

TEST(Transform, ReparentingKeepsWorldPoseWhenAsked) {
    test::TestEngine world;
    SceneObject& parent = world.make("parent");
    SceneObject& child = world.make("child");
    parent.transform().setPosition({1, 2, 3});
    child.transform().setPosition({5, 5, 5});
    child.transform().setParent(&parent.transform(), true);
    expectNear(child.transform().position(), {5, 5, 5});
    child.transform().setParent(nullptr, false);
    expectNear(child.transform().position(), {4, 3, 2});
}

struct EulerCase {
    glm::vec3 euler;
    glm::vec3 forward;
};
void PrintTo(const EulerCase& c, std::ostream* os) {
    *os << c.euler.x << "," << c.euler.y << "," << c.euler.z;
}
class TransformEuler : public ::testing::TestWithParam<EulerCase> {};

TEST_P(TransformEuler, AnglesRoundTripAndTurnForward) {
    test::TestEngine world;
    Transform& t = world.make("t").transform();
    t.setEulerAngles(GetParam().euler);
    expectNear(t.eulerAngles(), GetParam().euler);
    expectNear(t.forward(), GetParam().forward);
}

INSTANTIATE_TEST_SUITE_P(Cases, TransformEuler,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, -1}},
                                           EulerCase{{0, 90, 0}, {-1, 0, 0}},
                                           EulerCase{{30, 0, 0}, {0, 0.5f, -0.8660254f}},
                                           EulerCase{{0, 270, 0}, {1, 0, 0}}));

TEST(Transform, LookAtPointsForwardAtTarget) {
    test::TestEngine world;
    Transform& t = world.make("t").transform();
    t.setPosition({1, 1, 1});
    t.lookAt({1, 1, 11});
    expectNear(t.forward(), {0, 0, 1});
    expectNear(t.up(), {0, 1, 0});
}

TEST(Transform, FindsDescendantByPath) {
    test::TestEngine world;
    SceneObject& canvas = world.make("Canvas");
    SceneObject& menu = world.make("MainMenu", &canvas);
    SceneObject& play = world.make("PlayButton", &menu);
    EXPECT_EQ(canvas.findChild("MainMenu/PlayButton"), &play);
    EXPECT_EQ(world.scene().find("Canvas/MainMenu/PlayButton"), &play);
    EXPECT_EQ(play.path(), "Canvas/MainMenu/PlayButton");
    EXPECT_EQ(world.scene().find("Canvas/Nope"), nullptr);
}

}  // namespace
