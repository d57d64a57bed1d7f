/*
 * Exercises poses in a transform hierarchy: parenting, Euler angles, look-at, lookup by path and
 * the cached world pose. Forward is the local -Z axis, and vectors are compared within a small
 * tolerance. The last suite changes one thing above a deep leaf and compares the leaf's cached
 * pose with one multiplied afresh from the local matrices. Each test builds its own engine, so
 * scenes are not shared.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

// Rotations leave rounding errors, so each component may differ by up to 1e-4. On failure the
// message shows `a`, the actual value.
void expectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z;
}

TEST(Transform, ChildWorldPoseFollowsParent) {
    test::TestEngine world;
    SceneObject& parent = world.make("parent");
    SceneObject& child = world.make("child", &parent);
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    // A yaw of 90 degrees turns -Z into -X, so the offset (0, 0, -2) becomes (-2, 0, 0) in the
    // world and 10 - 2 gives 8.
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
    // Keeping the world pose means the local position has to become (5, 5, 5) - (1, 2, 3) = (4, 3,
    // 2).
    child.transform().setParent(&parent.transform(), true);
    expectNear(child.transform().position(), {5, 5, 5});
    // Without the flag the local pose is kept and becomes the world pose, which brings the (4, 3,
    // 2) from above into view.
    child.transform().setParent(nullptr, false);
    expectNear(child.transform().position(), {4, 3, 2});
}

// Angles in degrees and the forward vector they should produce.
struct EulerCase {
    glm::vec3 euler;
    glm::vec3 forward;
};
// GoogleTest finds this by argument-dependent lookup and prints the angles for a failed case
// instead of raw bytes.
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

// A pitch of 30 degrees looks up: (0, sin 30, -cos 30). The yaw of 270 must also read back as 270,
// not as -90.
INSTANTIATE_TEST_SUITE_P(Cases, TransformEuler,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, -1}},
                                           EulerCase{{0, 90, 0}, {-1, 0, 0}},
                                           EulerCase{{30, 0, 0}, {0, 0.5f, -0.8660254f}},
                                           EulerCase{{0, 270, 0}, {1, 0, 0}}));

TEST(Transform, LookAtPointsForwardAtTarget) {
    test::TestEngine world;
    Transform& t = world.make("t").transform();
    t.setPosition({1, 1, 1});
    // The target lies 10 units along +Z, straight behind the default forward, so this is a half
    // turn about the vertical axis.
    t.lookAt({1, 1, 11});
    expectNear(t.forward(), {0, 0, 1});
    expectNear(t.up(), {0, 1, 0});
}

TEST(Transform, FindsDescendantByPath) {
    test::TestEngine world;
    SceneObject& canvas = world.make("Canvas");
    SceneObject& menu = world.make("MainMenu", &canvas);
    SceneObject& play = world.make("PlayButton", &menu);
    // A path given to findChild starts below the object, while the scene's find starts with the
    // root's own name.
    EXPECT_EQ(canvas.findChild("MainMenu/PlayButton"), &play);
    EXPECT_EQ(world.scene().find("Canvas/MainMenu/PlayButton"), &play);
    EXPECT_EQ(play.path(), "Canvas/MainMenu/PlayButton");
    EXPECT_EQ(world.scene().find("Canvas/Nope"), nullptr);
}

/// The world matrix composed from the local ones, without the cache.
glm::mat4 composed(const Transform& t) {
    // The recursion climbs to the root, whose local matrix is its world matrix. The parent stands
    // on the left because glm applies the rightmost matrix first.
    return t.parent() ? composed(*t.parent()) * t.localMatrix() : t.localMatrix();
}

// WorldPosition moves the hips and the other kinds change the spine; the jaw that is measured is
// not touched itself.
enum class Change { LocalPosition, LocalRotation, LocalScale, WorldPosition, Reparent, Unparent };

struct ChangeCase {
    const char* name;
    Change change;
};

class CachedWorldPose : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(CachedWorldPose, ChangingAnAncestorReachesTheLeafOfADeepRig) {
    test::TestEngine world;
    SceneObject& other = world.make("other");
    other.transform().setPosition({0, 3, 0});
    std::vector<SceneObject*> chain{&world.make("hips")};
    // Each bone becomes the child of the one added before it, which gives five levels from hips to
    // jaw.
    for (const char* bone : {"spine", "neck", "head", "jaw"})
        chain.push_back(&world.make(bone, chain.back()));
    for (size_t i = 0; i < chain.size(); ++i) {
        // Each level gets its own offset and pitch, the jaw (i = 4) for instance 0.4 and 40
        // degrees, so a level left out of the product would show in the result.
        chain[i]->transform().setLocalPosition({0.1f * float(i), 0.5f, 0});
        chain[i]->transform().setLocalEulerAngles({10.0f * float(i), 5, 0});
    }
    Transform& jaw = chain.back()->transform();
    Transform& spine = chain[1]->transform();
    (void)jaw.position();  // fills the cache
    switch (GetParam().change) {
        case Change::LocalPosition:
            spine.setLocalPosition({1, 2, 3});
            break;
        case Change::LocalRotation:
            spine.setLocalEulerAngles({0, 90, 0});
            break;
        case Change::LocalScale:
            spine.setLocalScale({2, 2, 2});
            break;
        case Change::WorldPosition:
            chain[0]->transform().setPosition({-4, 0, 7});
            break;
        case Change::Reparent:
            spine.setParent(&other.transform(), false);
            break;
        case Change::Unparent:
            spine.setParent(nullptr, false);
            break;
    }
    const glm::mat4 expected = composed(jaw);
    // glm stores matrices by column, and the fourth column holds the translation.
    expectNear(jaw.position(), glm::vec3(expected[3]));
    // A w of 0 keeps the translation out of the direction, and normalising removes the scale of 2
    // in the LocalScale case.
    expectNear(jaw.forward(), glm::normalize(glm::vec3(expected * glm::vec4(0, 0, -1, 0))));
    expectNear(jaw.lossyScale(), GetParam().change == Change::LocalScale ? glm::vec3(2) : glm::vec3(1));
}

// The last argument names each test after its case; such names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Transform, CachedWorldPose,
                         ::testing::Values(ChangeCase{"LocalPosition", Change::LocalPosition},
                                           ChangeCase{"LocalRotation", Change::LocalRotation},
                                           ChangeCase{"LocalScale", Change::LocalScale},
                                           ChangeCase{"WorldPosition", Change::WorldPosition},
                                           ChangeCase{"Reparent", Change::Reparent},
                                           ChangeCase{"Unparent", Change::Unparent}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
