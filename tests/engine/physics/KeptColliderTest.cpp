/*
 * Checks that a ball kept across scene loads goes on colliding with the ground of the scene just
 * loaded. The fixture registers the scene, steps the ball once where it was made and then marks it
 * as kept. Each test loads the scene, gives the ball time to land and reads its height and
 * recorded contacts.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Find.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace ww;
using namespace ww::test;

namespace {

/// A ball kept across scenes above where the next scene's ground will be.
class KeptCollider : public ::testing::Test {
protected:
    KeptCollider() {
        te.engine().scenes().add("Field", [](Scene& s) {
            SceneObject& ground = s.createObject("Ground");
            ground.transform().setPosition({0, -0.5f, 0});
            ground.addComponent<BoxCollider>().size = {100, 1, 100};
        });
        ball = &te.make("Ball");
        ball->transform().setPosition({0, 3, 0});
        ball->addComponent<SphereCollider>().radius = 0.5f;
        ball->addComponent<Rigidbody>();
        log = &ball->addComponent<PhysicsRecorder>();
        te.step();
        te.engine().scenes().keepAcrossScenes(*ball);
    }

    TestEngine te;
    SceneObject* ball;
    PhysicsRecorder* log;
};

TEST_F(KeptCollider, StillCollidesWithTheNewScenesGroundAfterALoad) {
    te.engine().scenes().loadScene("Field");
    te.step();
    ASSERT_NE(findObject("Ground"), nullptr);
    te.step(180);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    ASSERT_FALSE(log->contacts.empty());
    EXPECT_EQ(log->contacts.front().collider->sceneObject().name(), "Ground");
    // The ray starts above both objects and must meet the ball's top, near y = 1, before the
    // ground.
    auto hit = Physics::raycast({0, 10, 0}, {0, -1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->sceneObject(), ball);
}

TEST_F(KeptCollider, GoesOnCollidingAcrossASecondLoad) {
    te.engine().scenes().loadScene("Field");
    te.step(180);
    // Lifting the ball makes it land afresh, which is what the second contact counted below stands
    // for.
    ball->transform().setPosition({0, 3, 0});
    te.engine().scenes().loadScene("Field");
    te.step(180);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(log->contacts.size(), 2u);
}

}  // namespace
