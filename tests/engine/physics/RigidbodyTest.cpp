/*
 * Runs rigid bodies through the engine's steps and checks where they end up, how forces change
 * their velocity and what contacts report. The crate helper builds the usual body, a box with a
 * Rigidbody on the same object. A test then changes it from outside, as game code would, steps the
 * engine and reads the transform or velocity back. Expected speeds assume 60 steps a second. The
 * later tests change layers, colliders or parents after the world has taken the objects in, to see
 * that the simulation follows.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace ww;
using namespace ww::test;

namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    // A cube of 0.5 m, so at rest on the ground, whose top is at y = 0, its centre is at 0.25. The
    // mass of 2 kg enters the expected speeds below. Pass gravity as false where a velocity is to
    // come from the push alone.
    Rigidbody& crate(const std::string& name, glm::vec3 position, bool gravity = true) {
        auto& c = box(name, position, {0.5f, 0.5f, 0.5f});
        auto& rb = c.sceneObject().addComponent<Rigidbody>();
        rb.useGravity = gravity;
        rb.mass = 2.0f;
        return rb;
    }
};

TEST_F(RigidbodyTest, FallsOntoTheGroundAndWritesItsTransform) {
    auto& rb = crate("Crate", {0, 3, 0});
    te.stepSeconds(0.5);
    const float y = rb.transform().position().y;
    // Free fall for 0.5 s gives 3 - 1.23 = 1.77 m. The tolerance leaves room for the difference
    // between stepwise integration and the exact formula.
    EXPECT_NEAR(y, 3.0f - 0.5f * 9.81f * 0.25f, 0.1f);
    te.stepSeconds(2.0);
    EXPECT_NEAR(rb.transform().position().y, 0.25f, 0.03f);
}

TEST_F(RigidbodyTest, StandsStillAtTimeScaleZero) {
    auto& rb = crate("Crate", {0, 3, 0});
    te.step(5);
    const uint64_t steps = world().stepCount();
    const glm::vec3 before = rb.transform().position();
    te.engine().time().setTimeScale(0.0f);
    te.step(30);
    // Frames still run at scale 0, but no physics step does, so the position can be compared
    // exactly.
    EXPECT_EQ(world().stepCount(), steps);
    EXPECT_EQ(rb.transform().position(), before);
    te.engine().time().setTimeScale(1.0f);
    te.step(30);
    // Exactly one step a frame again: the 30 paused frames are not caught up afterwards.
    EXPECT_EQ(world().stepCount(), steps + 30);
}

TEST_F(RigidbodyTest, TeleportFromGameCodeMovesTheBody) {
    auto& rb = crate("Crate", {0, 0.25f, 0});
    te.step(10);
    rb.transform().setPosition({20, 5, 0});
    te.step();
    EXPECT_NEAR(rb.transform().position().x, 20.0f, 1e-3f);
    // A single step falls less than 3 mm, so this holds only if gravity already acts from the new
    // position in the step that takes over the teleport.
    EXPECT_LT(rb.transform().position().y, 5.0f);  // and falls from there
}

TEST_F(RigidbodyTest, ExplosionPushesBodiesInsideItsRadiusAwayAndNoneOutside) {
    const glm::vec3 centre(0, 5, 0);
    const float distances[] = {1.0f, 3.0f, 6.0f, 9.0f};  // radius 5: the first two are inside
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 4; ++i) {
        // Each body gets its own direction, so none stands in another's way.
        const float angle = float(i) * 1.5f;
        const glm::vec3 at = centre + distances[i] * glm::vec3(std::cos(angle), 0, std::sin(angle));
        bodies.push_back(&crate("Body" + std::to_string(i), at, false));
    }
    for (Rigidbody* rb : bodies)
        rb->addExplosionForce(600.0f, centre, 5.0f, 0.0f);
    // The default mode spreads the push over a step, so the velocity is read only after one has
    // run.
    te.step();
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 v = bodies[i]->velocity();
        const glm::vec3 away = glm::normalize(bodies[i]->transform().position() - centre);
        if (distances[i] < 5.0f) {
            EXPECT_GT(glm::dot(v, away), 0.9f * glm::length(v)) << i;
            // Linear falloff: force x (1 - d / r) for one step on a 2 kg body.
            EXPECT_NEAR(glm::length(v), 600.0f * (1.0f - distances[i] / 5.0f) / 2.0f / 60.0f, 0.05f) << i;
        } else {
            // Exact zero is fair here: these bodies have no gravity and must receive no push at
            // all.
            EXPECT_EQ(v, glm::vec3(0.0f)) << i;
        }
    }
}

TEST_F(RigidbodyTest, UpwardsModifierThrowsBodiesUp) {
    // Level with the centre and without gravity, so any upward speed comes from the modifier.
    auto& rb = crate("Body", {2, 5, 0}, false);
    rb.addExplosionForce(10.0f, {0, 5, 0}, 5.0f, 2.0f, ForceMode::Impulse);
    // An impulse changes the velocity at once, so no step is needed before reading it.
    const glm::vec3 v = rb.velocity();
    EXPECT_GT(v.y, 0.5f * v.x);
    EXPECT_GT(v.x, 0.0f);
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedSpeed;  // after one step, 2 kg body, push of 6
};

class RigidbodyForce : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(RigidbodyForce, ModesScaleByMassAndTime) {
    auto& rb = crate("Body", {0, 5, 0}, false);
    // The body is not rotated, so its local -Z is also the world's.
    rb.addRelativeForce({0, 0, -6}, GetParam().mode);  // local forward is -Z
    te.step();
    EXPECT_NEAR(rb.velocity().z, -GetParam().expectedSpeed, 1e-3f);
}

// Force and Acceleration act for one step of 1/60 s, the other two at once; Force and Impulse are
// divided by the 2 kg. A push of 6 thus gives 0.05, 0.1, 3 and 6 m/s.
INSTANTIATE_TEST_SUITE_P(Physics, RigidbodyForce,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 6.0f / 2.0f / 60.0f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 6.0f / 60.0f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 3.0f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 6.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, ForceAtAnOffsetSpinsTheBody) {
    auto& rb = crate("Body", {0, 5, 0}, false);
    // The point is 0.25 m to the +X side of the centre. Offset times force gives a turning impulse
    // of 0.25 x 10 = 2.5 about Y, while the body as a whole is pushed towards -Z.
    rb.addForceAtPosition({0, 0, -10}, {0.25f, 5, 0}, ForceMode::Impulse);
    EXPECT_LT(rb.velocity().z, 0.0f);
    EXPECT_GT(std::abs(rb.angularVelocity().y), 0.1f);
}

TEST_F(RigidbodyTest, ContactIsReportedOnceWhenItFirstTouches) {
    auto& rb = crate("Crate", {0, 1, 0});
    auto& crateLog = rb.sceneObject().addComponent<PhysicsRecorder>();
    auto& groundLog = te.scene().find("Ground")->addComponent<PhysicsRecorder>();
    te.stepSeconds(2.0);
    // The crate lands well within the 2 s and then rests on the ground. The lasting touch must not
    // add further reports.
    ASSERT_EQ(crateLog.contacts.size(), 1u);
    ASSERT_EQ(groundLog.contacts.size(), 1u);
    const Contact& c = crateLog.contacts[0];
    EXPECT_EQ(&c.otherObject(), te.scene().find("Ground"));
    EXPECT_EQ(c.otherRigidbody(), nullptr);
    EXPECT_NEAR(c.normal.y, 1.0f, 0.05f);    // from the ground towards the crate
    // It drops 0.75 m before touching, which gives about 3.8 m/s. The report must hold the speed
    // before the landing stops it.
    EXPECT_LT(c.relativeVelocity.y, -2.0f);  // it was falling
    EXPECT_NEAR(c.point.y, 0.0f, 0.05f);
    // Each side gets the normal pointing towards itself, so the ground sees the crate's normal
    // reversed.
    EXPECT_NEAR(groundLog.contacts[0].normal.y, -1.0f, 0.05f);
    EXPECT_EQ(groundLog.contacts[0].otherRigidbody(), &rb);
}

TEST_F(RigidbodyTest, RemovingTheBodyLeavesItsColliderStaticWhereItIs) {
    auto& rb = crate("Crate", {0, 3, 0});
    te.step(10);
    // Fetched before the body is destroyed, because rb must not be used after that.
    Collider* collider = rb.collider();
    ASSERT_EQ(collider->attachedRigidbody(), &rb);
    destroy(rb);
    te.step();
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    const float y = collider->transform().position().y;
    te.step(30);
    // Still at its height in mid-air: 30 steps of falling would have moved it by more than a
    // metre.
    EXPECT_EQ(collider->transform().position().y, y);
    auto hit = Physics::raycast({0, 10, 0}, {0, -1, 0}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, collider);
}

TEST_F(RigidbodyTest, LayersThatDoNotCollidePassThrough) {
    world().setLayerCollision(0, 6, false);
    auto& rb = crate("Ghost", {0, 1, 0});
    rb.sceneObject().setLayer(6);
    te.stepSeconds(1.0);
    // One second of free fall ends near -3.9 m, far below the ground's top.
    EXPECT_LT(rb.transform().position().y, -1.0f);
}

// Bodies already in the world follow the matrix both ways: a resting crate drops through once its layer
// stops colliding with the ground's, and lands again once it collides anew.
TEST_F(RigidbodyTest, ChangingTheLayersReachesBuiltBodies) {
    auto& rb = crate("Crate", {0, 1, 0});
    rb.sceneObject().setLayer(6);
    te.stepSeconds(1.0);
    // The crate has to be resting on the ground before the matrix changes, or the fall below would
    // not show that an existing contact is given up.
    ASSERT_NEAR(rb.transform().position().y, 0.25f, 0.05f);
    world().setLayerCollision(0, 6, false);
    te.stepSeconds(1.0);
    EXPECT_LT(rb.transform().position().y, -1.0f);
    world().setLayerCollision(0, 6, true);
    rb.transform().setPosition({0, 1, 0});
    // The crate has picked up speed by falling. Clearing it lets the second drop start from rest
    // like the first.
    rb.setVelocity(glm::vec3(0.0f));
    te.stepSeconds(1.0);
    EXPECT_NEAR(rb.transform().position().y, 0.25f, 0.05f);
}

TEST_F(RigidbodyTest, WithoutAColliderItWarnsOnceAndIgnoresForces) {
    auto& rb = te.make("Empty").addComponent<Rigidbody>();
    rb.addForce({1, 0, 0});
    rb.addForce({1, 0, 0});
    // Two calls, one warning: a script that pushes every frame would otherwise flood the log.
    EXPECT_EQ(Log::count("has no collider to move"), 1);
    EXPECT_EQ(rb.velocity(), glm::vec3(0.0f));
}

TEST_F(RigidbodyTest, SleepsAndWakes) {
    auto& rb = crate("Crate", {0, 3, 0});
    te.step();
    rb.sleep();
    EXPECT_TRUE(rb.isSleeping());
    const float y = rb.transform().position().y;
    te.step(10);
    // Asleep in mid-air, the body is not moved even by gravity, so the height is compared exactly.
    EXPECT_EQ(rb.transform().position().y, y);
    rb.wakeUp();
    te.step(10);
    EXPECT_LT(rb.transform().position().y, y);
}

// A collider that has stood still for a while is left alone by the step (asleep, its transform unread);
// game code changing it afterwards is seen all the same: rays and falling bodies meet it as it now is.
struct SettledChange {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*change)(SceneObject& rack, BoxCollider& shelf);
    float x, top;  // where the shelf now is, and the height of its top
};

class SettledCollider : public RigidbodyTest, public ::testing::WithParamInterface<SettledChange> {};

TEST_P(SettledCollider, IsMetWhereItNowIs) {
    SceneObject& rack = te.make("Rack");
    BoxCollider& shelf = box("Shelf", {0, 2, 0}, {2, 0.2f, 2});
    shelf.transform().setParent(&rack.transform());
    // Long enough for the shelf to settle. Without this wait the change would reach a collider
    // that the step still looks at anyway.
    te.stepSeconds(1.0);
    GetParam().change(rack, shelf);
    (void)shelf.transform().position();  // read before the step, as a renderer drawing the frame does
    te.step();
    const auto hit = Physics::raycast({GetParam().x, 10, 0}, {0, -1, 0}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "Shelf");
    EXPECT_NEAR(hit->point.y, GetParam().top, 1e-3f);
    // Made only after the ray, which would otherwise hit the crate first. It starts 2 m above the
    // shelf's top and comes to rest half its edge, 0.25 m, above it.
    Rigidbody& dropped = crate("Crate", {GetParam().x, GetParam().top + 2.0f, 0});
    te.stepSeconds(2.0);
    EXPECT_NEAR(dropped.transform().position().y, GetParam().top + 0.25f, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Changes, SettledCollider,
                         ::testing::Values(SettledChange{"MovedItself",
                                                         [](SceneObject&, BoxCollider& s) {
                                                             s.transform().setPosition({5, 2, 0});
                                                         },
                                                         5.0f, 2.1f},
                                           SettledChange{"MovedWithItsParent",
                                                         [](SceneObject& rack, BoxCollider&) {
                                                             // The shelf's own local position stays as it was;
                                                             // only the parent's moves. Its centre goes to 1 + 2
                                                             // = 3 m and its top to 3.1.
                                                             rack.transform().setPosition({5, 1, 0});
                                                         },
                                                         5.0f, 3.1f},
                                           SettledChange{"Grown",
                                                         [](SceneObject&, BoxCollider& s) {
                                                             // No transform changes here, so the new size itself
                                                             // has to be noticed. The top is 2 + 0.6 = 2.6.
                                                             s.size = {2, 1.2f, 2};
                                                         },
                                                         0.0f, 2.6f},
                                           SettledChange{"ScaledWithItsParent",
                                                         [](SceneObject& rack, BoxCollider&) {
                                                             // The parent's scale doubles both the shelf's height
                                                             // and its thickness: centre at 4 m, half thickness
                                                             // 0.2, top at 4.2.
                                                             rack.transform().setLocalScale({1, 2, 1});
                                                         },
                                                         0.0f, 4.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
