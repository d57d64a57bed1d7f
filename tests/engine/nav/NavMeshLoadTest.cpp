#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneSteps.h"
#include "tests/engine/nav/NavGeometry.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// Records, at its first frame, whether its scene's navigation mesh was there.
class MeshWatcher : public Component {
public:
    void onStart() override { meshAtStart = sceneObject().scene().service<NavMesh>().isBaked(); }
    bool meshAtStart = false;
};

/// A flat 30 m square baked in the background while the scene loads.
void buildMeadow(Scene& scene, SceneSteps& steps) {
    steps.add([](Scene& s) {
        test::groundGrid(30.0f, 1.0f, [](float, float) { return 0.0f; }).addTo(s.service<NavMesh>());
    });
    NavMesh::bakeDuringLoad(steps);
    steps.add([](Scene& s) { s.createObject("Watcher").addComponent<MeshWatcher>(); });
    (void)scene;
}

TEST(NavMeshLoad, AnAsyncLoadIsNotDoneUntilTheMeshIsBakedAndItsFirstFrameHasIt) {
    test::TestEngine world;
    world.engine().scenes().add("Meadow", buildMeadow);
    auto load = world.engine().scenes().loadSceneAsync("Meadow");
    world.step(3);  // the builder, the geometry, the start of the bake at the end of the third frame
    NavMesh& mesh = world.scene().service<NavMesh>();
    EXPECT_TRUE(mesh.isBaking());
    EXPECT_FALSE(mesh.isBaked());
    EXPECT_FALSE(load->isDone());
    EXPECT_TRUE(world.scene().isLoading());
    mesh.finishBake();  // rather than spin frames until the worker is through
    world.step();
    EXPECT_TRUE(load->isDone());
    world.step();
    SceneObject* watcher = findObject("Watcher");
    ASSERT_NE(watcher, nullptr);
    EXPECT_TRUE(watcher->getComponent<MeshWatcher>()->meshAtStart);
}

TEST(NavMeshLoad, ASyncLoadBakesAtOnce) {
    test::TestEngine world;
    world.engine().scenes().add("Meadow", buildMeadow);
    world.engine().scenes().loadNow("Meadow");
    EXPECT_TRUE(world.scene().service<NavMesh>().isBaked());
    EXPECT_FALSE(world.scene().isLoading());
}

TEST(NavMeshLoad, AgentsWaitForTheCrowdAndJoinItOnceTheBakeIsTakenOver) {
    test::TestEngine world;
    NavMesh& mesh = world.scene().service<NavMesh>();
    test::groundGrid(30.0f, 1.0f, [](float, float) { return 0.0f; }).addTo(mesh);
    SceneObject& deer = world.make("Deer");
    deer.transform().setPosition({-8, 0, 0});
    NavAgent& agent = deer.addComponent<NavAgent>();
    agent.setDestination({8, 0, 0});
    mesh.startBake();
    // The crowd is made on this thread only, when the bake is taken over in a navigation phase.
    EXPECT_FALSE(mesh.isBaked());
    EXPECT_FALSE(agent.isOnNavMesh());
    world.step();  // on the test's manual clock the first poll waits for the worker
    EXPECT_TRUE(mesh.isBaked());
    world.stepSeconds(1.0);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_GT(deer.transform().position().x, -7.0f);
}

}  // namespace
