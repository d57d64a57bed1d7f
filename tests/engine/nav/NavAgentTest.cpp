/*
 * Drives a navigation agent through simulated frames and checks what its object does: going round
 * a wall, stopping, chasing, turning, warping, and standing still off the mesh or in a pause. The
 * fixture bakes the ground and wall in its constructor, so the mesh is ready before an agent is
 * spawned. Tests give orders through the agent, step the world, and read the result back from the
 * transform, because movement happens only while frames run. Most walks run along z = 8, clear of
 * the wall.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/platform/Log.h"
#include "tests/engine/nav/NavGeometry.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// A flat 30 m square with a wall 12 m wide and 1 m thick across the middle (|x| < 6, |z| < 0.5).
class NavAgentTest : public ::testing::Test {
protected:
    NavAgentTest() {
        test::Triangles t = test::groundGrid(30.0f, 1.0f, [](float, float) { return 0.0f; });
        // The box starts half a metre under the ground, so it cuts through the surface instead of
        // resting on it.
        test::addBox(t, {-6, -0.5f, -0.5f}, {6, 3, 0.5f});
        t.addTo(mesh());
        mesh().bake();
    }

    NavMesh& mesh() { return world.scene().service<NavMesh>(); }

    // The position is set before the component is added, so the agent starts out from there and
    // not from the origin.
    NavAgent& spawn(glm::vec3 at) {
        SceneObject& deer = world.make("Deer");
        deer.transform().setPosition(at);
        return deer.addComponent<NavAgent>();
    }

    // Looks at the plan only and ignores height; the bounds are strict, so a point at exactly x =
    // 6 counts as outside.
    static bool insideWall(glm::vec3 p) { return std::abs(p.x) < 6.0f && std::abs(p.z) < 0.5f; }

    test::TestEngine world;
};

TEST_F(NavAgentTest, ReachesADestinationBehindAnObstacleWithoutCrossingIt) {
    NavAgent& agent = spawn({0, 0, 8});
    agent.setDestination({0, 0, -8});
    // The path is still outstanding right after the order; it is worked out in later steps.
    EXPECT_TRUE(agent.pathPending());
    float widest = 0.0f;
    // The condition also runs the per-frame checks, so a crossing of the wall is caught on the way
    // and not just at the end. The limit is 1200 frames, or 20 seconds at 60 a second.
    const bool arrived = world.stepUntil(
        [&] {
            const glm::vec3 p = agent.transform().position();
            EXPECT_FALSE(insideWall(p)) << "at " << p.x << ", " << p.z;
            widest = std::max(widest, std::abs(p.x));
            return glm::distance(p, glm::vec3(0, 0, -8)) < 0.3f;
        },
        60 * 20);
    EXPECT_TRUE(arrived);
    EXPECT_GT(widest, 6.0f);  // it went round an end of the wall
    EXPECT_LT(agent.remainingDistance(), 0.3f);
}

TEST_F(NavAgentTest, StopHoldsItAndResumeReleasesIt) {
    NavAgent& agent = spawn({-10, 0, 8});
    agent.setDestination({10, 0, 8});
    world.stepSeconds(1.0);
    agent.stop();
    world.stepSeconds(1.0);  // braking at the agent's acceleration
    // Taken only after the braking second, so that the slide to a halt does not count as movement.
    const glm::vec3 held = agent.transform().position();
    world.stepSeconds(1.0);
    EXPECT_TRUE(agent.isStopped());
    EXPECT_LT(glm::distance(agent.transform().position(), held), 0.01f);
    EXPECT_LT(glm::length(agent.velocity()), 0.01f);
    agent.resume();
    world.stepSeconds(1.0);
    EXPECT_GT(glm::distance(agent.transform().position(), held), 1.5f);
    EXPECT_TRUE(world.stepUntil([&] {
        return glm::distance(agent.transform().position(), {10, 0, 8}) < 0.3f;
    }));
}

TEST_F(NavAgentTest, HaltsAtItsStoppingDistance) {
    NavAgent& agent = spawn({-10, 0, 8});
    agent.stoppingDistance = 3.0f;
    agent.setDestination({10, 0, 8});
    world.stepSeconds(10.0);
    const float left = glm::distance(agent.transform().position(), glm::vec3(10, 0, 8));
    // The band round the 3 m setting lets the agent coast up to a metre inside it, but not halt
    // more than 0.2 m early.
    EXPECT_GT(left, 2.0f);
    EXPECT_LT(left, 3.2f);
    EXPECT_FALSE(agent.hasPath());
}

TEST_F(NavAgentTest, FollowsADestinationSetAnewEveryFrame) {
    NavAgent& agent = spawn({-10, 0, 8});
    glm::vec3 quarry(-5, 0, 10);
    for (int frame = 0; frame < 60 * 6; ++frame) {
        // Over 360 frames the quarry covers 9 m, from x = -5 to x = 4. The agent starts about 5.4
        // m behind and must close in, which it could not do if every new destination cost it its
        // speed.
        quarry.x += 1.5f / 60.0f;  // walks along at 1.5 m/s
        agent.setDestination(quarry);
        world.step();
    }
    EXPECT_LT(glm::distance(agent.transform().position(), quarry), 1.5f);
}

struct TurnCase {
    bool updateRotation;
    glm::vec3 expectedForward;
};

class Turning : public NavAgentTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Turning, FacesWhereItWalksOnlyWhenAsked) {
    NavAgent& agent = spawn({-10, 0, 8});
    agent.updateRotation = GetParam().updateRotation;
    agent.setDestination({10, 0, 8});  // along +X; the object starts facing -Z
    world.stepSeconds(2.0);
    // A dot product above 0.99 allows about 8 degrees of error.
    EXPECT_GT(glm::dot(agent.transform().forward(), GetParam().expectedForward), 0.99f);
    // Holds in both cases: without rotation the agent still walks along +X at full speed, sideways
    // to its facing.
    EXPECT_NEAR(agent.velocity().x, agent.speed, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Rotation, Turning,
                         ::testing::Values(TurnCase{true, {1, 0, 0}}, TurnCase{false, {0, 0, -1}}));

TEST_F(NavAgentTest, WarpMovesItAtOnceAndItWalksOnFromThere) {
    NavAgent& agent = spawn({-10, 0, 8});
    agent.setDestination({10, 0, -8});
    world.step(2);
    EXPECT_TRUE(agent.warp({9, 0.5f, -8}));
    // The warp was asked for half a metre up, yet the object must end on the ground at y = 0.
    EXPECT_LT(glm::distance(agent.transform().position(), glm::vec3(9, 0, -8)), 0.1f);
    // No destination is set after the warp, so arriving shows that the earlier one still stands;
    // one metre is left to walk.
    EXPECT_TRUE(world.stepUntil(
        [&] {
            return glm::distance(agent.transform().position(), {10, 0, -8}) < 0.3f;
        },
        120));
}

TEST_F(NavAgentTest, AnObjectMovedByHandIsWarpedThere) {
    NavAgent& agent = spawn({-10, 0, 8});
    world.step(2);
    // This is a jump of about 27 m. Being there a frame later means the agent took over the new
    // position instead of writing back its own.
    agent.transform().setPosition({10, 0, -10});
    world.step(1);
    EXPECT_LT(glm::distance(agent.transform().position(), glm::vec3(10, 0, -10)), 0.1f);
}

TEST_F(NavAgentTest, OffTheMeshItWarnsOnceAndStaysPut) {
    NavAgent& agent = spawn({0, 20, 0});
    agent.setDestination({10, 0, 8});
    world.step(10);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_EQ(agent.transform().position(), glm::vec3(0, 20, 0));
    // Ten frames pass off the mesh, but the warning must not come once per frame.
    EXPECT_EQ(Log::count("no navigation mesh within 2 m"), 1);
}

TEST_F(NavAgentTest, CrowdStandsStillWhileTheGameIsPaused) {
    NavAgent& agent = spawn({-10, 0, 8});
    agent.setDestination({10, 0, 8});
    world.stepSeconds(0.5);
    world.engine().time().setTimeScale(0.0f);
    // The agent is in full walk here, so the exact comparison below also rules out coasting on
    // after the time scale drops to zero.
    const glm::vec3 p = agent.transform().position();
    world.stepSeconds(1.0);
    EXPECT_EQ(agent.transform().position(), p);
}

}  // namespace
