/*
 * Scripts a camera and the placing of objects, then checks the resulting positions and directions.
 * The scene has the game's own camera and two objects with the same name, so a script must pick
 * one by its number. The tests follow a scripted view from start through hold to release, place
 * one object beside another on the ground, and tell failures at run time from lines refused
 * beforehand.
 */
#include "engine/automation/ViewCommands.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/automation/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

class ViewCommandsTest : public ::testing::Test {
protected:
    ViewCommandsTest() : runner(world.engine(), [this] { world.step(); }) {
        addViewCommands(runner);
        // The order matters: the eye becomes root 0 and the stags roots 1 and 2, and the tests
        // reach the stags by these indices.
        own = &world.make("Eye").addComponent<Camera>();
        for (float x : {0.0f, 10.0f})
            world.make("Stag").transform().setPosition({x, 0.0f, 0.0f});
    }

    test::TestEngine world;
    ScriptRunner runner;
    Camera* own = nullptr;
    std::string failure;
};

TEST_F(ViewCommandsTest, FramesTheNthNamedObjectFromItsCameraUntilViewOff) {
    // The second stag, from 4 m in front of it (it faces -Z) and 1.5 m up.
    ASSERT_TRUE(runner.run("view Stag#2 4 1.5 0\nframes 1\n", failure)) << failure;
    Camera* seen = Camera::main(world.engine());
    ASSERT_NE(seen, own);
    const glm::vec3 eye = seen->transform().position();
    // The stag stands at x = 10 and faces -Z, so 4 m in front of it is z = 0 - 4.
    EXPECT_NEAR(eye.x, 10.0f, 1e-3f);
    EXPECT_NEAR(eye.y, 1.5f, 1e-3f);
    EXPECT_NEAR(eye.z, -4.0f, 1e-3f);
    // A line from 4 m off and 1.5 m up to the stag's origin has a z part of 4 / 4.27 = 0.94, so
    // the limit leaves room for looking down.
    EXPECT_GT(glm::dot(seen->transform().forward(), glm::vec3(0, 0, 1)), 0.9f) << "looking back at it";
    EXPECT_FALSE(own->enabled()) << "the game's camera stands aside";

    // Held, it stays where it was while the stag walks on.
    ASSERT_TRUE(runner.run("view-hold\n", failure)) << failure;
    world.scene().roots()[2]->transform().setPosition({20.0f, 0.0f, 0.0f});
    world.step();
    EXPECT_NEAR(glm::distance(seen->transform().position(), eye), 0.0f, 1e-3f);

    ASSERT_TRUE(runner.run("view-off\nframes 1\n", failure)) << failure;
    EXPECT_EQ(Camera::main(world.engine()), own);
}

TEST_F(ViewCommandsTest, PlacesOneObjectByAnotherOnTheGroundFacingIt) {
    SceneObject& ground = world.make("Ground");
    ground.transform().setPosition({10.0f, -1.0f, 0.0f});
    // The box is 1 high around y = -1, so its top lies at -0.5. The height check below accepts
    // -0.51 to -0.39.
    ground.addComponent<BoxCollider>().size = {40.0f, 1.0f, 40.0f};
    // Lets a frame pass so that the new collider has been through physics before the script looks
    // for ground.
    world.step();
    // The first stag 3 m off the second's right side (it faces -Z, so its right is +X).
    ASSERT_TRUE(runner.run("place Stag#1 near Stag#2 3 90\n", failure)) << failure;
    const Transform& placed = world.scene().roots()[1]->transform();
    // 3 m from x = 10 along the second stag's right, so 13. Facing it from there means looking
    // along -X.
    EXPECT_NEAR(placed.position().x, 13.0f, 1e-3f);
    EXPECT_NEAR(placed.position().y, -0.45f, 0.06f) << "on the top of the ground";
    EXPECT_NEAR(placed.position().z, 0.0f, 1e-3f);
    EXPECT_GT(glm::dot(placed.forward(), glm::vec3(-1, 0, 0)), 0.99f) << "facing the other";
}

TEST_F(ViewCommandsTest, NoSuchObjectFailsAndABadLineRunsNothing) {
    // There are only two stags. This line is well formed and fails on the lookup, whereas "far"
    // below is refused before the frame above it runs.
    EXPECT_FALSE(runner.run("view Stag#3 4 1.5 0\n", failure));
    EXPECT_NE(failure.find("no live object Stag#3"), std::string::npos) << failure;
    EXPECT_FALSE(runner.run("frames 1\nview Stag#1 far\n", failure));
    EXPECT_NE(failure.find("(nothing was run)"), std::string::npos) << failure;
    EXPECT_EQ(Camera::main(world.engine()), own);
}

}  // namespace
