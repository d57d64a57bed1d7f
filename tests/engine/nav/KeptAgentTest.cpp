/*
 * Checks that an agent whose object outlives a scene load goes on working on the next scene's
 * navigation mesh. The constructor registers a scene whose builder bakes flat ground, loads it,
 * puts the agent on it and marks the object as kept. The test then loads the scene again and sends
 * the agent across.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/NavGeometry.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// An animal kept across scenes that walks on whichever meadow is loaded.
class KeptAgent : public ::testing::Test {
protected:
    KeptAgent() {
        auto& scenes = world.engine().scenes();
        scenes.add("Meadow", [](Scene& s) {
            NavMesh& mesh = s.service<NavMesh>();
            test::groundGrid(30.0f, 1.0f, [](float, float) { return 0.0f; }).addTo(mesh);
            mesh.bake();
        });
        scenes.loadNow("Meadow");
        SceneObject& deer = world.make("Deer");
        deer.transform().setPosition({0, 0, 8});
        agent = &deer.addComponent<NavAgent>();
        scenes.keepAcrossScenes(deer);
        world.step(5);
    }

    test::TestEngine world;
    NavAgent* agent;
};

TEST_F(KeptAgent, WalksOnTheNewScenesMeshAfterALoad) {
    ASSERT_TRUE(agent->isOnNavMesh());
    // The same name runs the builder again, so the 16 m walk is over a newly baked mesh.
    world.engine().scenes().loadScene("Meadow");
    world.step();
    agent->setDestination({0, 0, -8});
    EXPECT_TRUE(world.stepUntil(
        [&] { return glm::distance(agent->transform().position(), glm::vec3(0, 0, -8)) < 0.3f; }, 60 * 20));
    EXPECT_TRUE(agent->isOnNavMesh());
}

}  // namespace
