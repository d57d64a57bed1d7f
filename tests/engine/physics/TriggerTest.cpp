/*
 * Checks when triggers report that another collider is inside and when they report that it has
 * left. A PhysicsRecorder on the objects counts these calls, one stay for each step of overlap and
 * one exit at its end. The tests start with the two colliders apart, then move one by its
 * transform or by the capsule's own move, and step the engine to let the overlap be noticed.
 */
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace ww;
using namespace ww::test;

namespace {

// The ways an overlap can end. Only the first involves movement; the others take one side out of
// the world while the two still overlap.
enum class Leave { MoveOut, DestroyVisitor, DeactivateVisitor, DestroyTrigger, DeactivateTrigger };

struct LeaveCase {
    const char* name;
    Leave how;
};

class TriggerLeave : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {
protected:
    // The zone reaches from y 4 to 6, clear of the ground, so only the visitor can enter it. The
    // visitor starts 5 m to the side.
    TriggerLeave() {
        trigger = &te.make("Zone");
        trigger->transform().setPosition({0, 5, 0});
        auto& zone = trigger->addComponent<BoxCollider>();
        zone.size = {2, 2, 2};
        zone.isTrigger = true;
        zoneLog = &trigger->addComponent<PhysicsRecorder>();

        visitor = &te.make("Visitor");
        visitor->transform().setPosition({-5, 5, 0});
        visitor->addComponent<SphereCollider>().radius = 0.3f;
        visitorLog = &visitor->addComponent<PhysicsRecorder>();
    }

    SceneObject* trigger;
    SceneObject* visitor;
    // A recorder goes with its object, so after a destroy these pointers may be read only for the
    // side that remains.
    PhysicsRecorder* zoneLog;
    PhysicsRecorder* visitorLog;
};

TEST_P(TriggerLeave, StayEveryStepInsideAndExitOnce) {
    te.step(3);
    EXPECT_EQ(zoneLog->stays, 0);  // outside: nothing

    visitor->transform().setPosition({0, 5, 0});
    te.step(10);
    // Ten steps, ten stays: the step right after the move already counts, and both sides are told.
    EXPECT_EQ(zoneLog->stays, 10);
    EXPECT_EQ(visitorLog->stays, 10);
    EXPECT_EQ(zoneLog->lastOther, visitor->getComponent<Collider>());

    const Leave how = GetParam().how;
    switch (how) {
        case Leave::MoveOut:
            visitor->transform().setPosition({5, 5, 0});
            break;
        case Leave::DestroyVisitor:
            destroy(*visitor);
            break;
        case Leave::DeactivateVisitor:
            visitor->setActive(false);
            break;
        case Leave::DestroyTrigger:
            destroy(*trigger);
            break;
        case Leave::DeactivateTrigger:
            trigger->setActive(false);
            break;
    }
    // More steps than one, so that a repeated exit or a late stay would show in the counts.
    te.step(5);
    // The side that stays in the world hears the exit once and no more stays.
    const bool visitorRemains =
        how == Leave::MoveOut || how == Leave::DestroyTrigger || how == Leave::DeactivateTrigger;
    // Decides whether zoneLog may be read. After DestroyTrigger its object is gone.
    const bool zoneRemains =
        how == Leave::MoveOut || how == Leave::DestroyVisitor || how == Leave::DeactivateVisitor;
    if (zoneRemains) {
        EXPECT_EQ(zoneLog->exits, 1);
        // Still the 10 from before: the step that reports the exit must not count as a stay too.
        EXPECT_EQ(zoneLog->stays, 10);
    }
    if (visitorRemains) {
        EXPECT_EQ(visitorLog->exits, 1);
        EXPECT_EQ(visitorLog->stays, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerLeave,
                         ::testing::Values(LeaveCase{"MoveOut", Leave::MoveOut},
                                           LeaveCase{"DestroyVisitor", Leave::DestroyVisitor},
                                           LeaveCase{"DeactivateVisitor", Leave::DeactivateVisitor},
                                           LeaveCase{"DestroyTrigger", Leave::DestroyTrigger},
                                           LeaveCase{"DeactivateTrigger", Leave::DeactivateTrigger}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TriggerIgnoresBoundingBoxOverlapWithoutContact) {
    SceneObject& zone = te.make("Zone");
    zone.transform().setPosition({0, 5, 0});
    auto& s = zone.addComponent<SphereCollider>();
    s.radius = 1.0f;
    s.isTrigger = true;
    auto& log = zone.addComponent<PhysicsRecorder>();
    auto& corner = box("Corner", {3, 5, 0}, {0.2f, 0.2f, 0.2f});
    te.step();
    // In the corner of the sphere's bounds, outside the sphere itself.
    corner.transform().setPosition({0.9f, 5.9f, 0.9f});
    // The box corner nearest to the centre is 0.8 m away on each axis, about 1.39 m in all, beyond
    // the radius of 1. A test by bounds alone would count three stays here.
    te.step(3);
    EXPECT_EQ(log.stays, 0);
    corner.transform().setPosition({0.5f, 5, 0});
    te.step();
    EXPECT_EQ(log.stays, 1);
}

TEST_F(PhysicsTest, CharacterCapsuleWalkingThroughATriggerStaysThenExits) {
    // A ladder's volume: 1 m deep across the capsule's path.
    auto& ladder = box("Ladder", {0, 1, -3}, {4, 2, 1});
    ladder.isTrigger = true;
    auto& log = ladder.sceneObject().addComponent<PhysicsRecorder>();
    SceneObject& hunter = te.make("Hunter");
    hunter.transform().setPosition({0, 0.02f, 0});
    auto& capsule = hunter.addComponent<CharacterCapsule>();
    int framesInside = 0;
    for (int i = 0; i < 180; ++i) {
        // 0.05 m a frame, so 180 frames cover 9 m and bring the capsule right through the ladder
        // and out behind it.
        capsule.move({0, -0.02f, -3.0f / 60.0f});  // 3 m/s towards -Z
        te.step();
        const float z = hunter.transform().position().z;
        // The ladder reaches 0.5 m to each side of z = -3. The further 0.5 m allows for the
        // capsule touching it before its centre is inside. The window is 2 m long, about 40
        // frames.
        if (z < -3.0f + 0.5f + 0.5f && z > -3.0f - 0.5f - 0.5f)
            ++framesInside;
    }
    EXPECT_NEAR(log.stays, framesInside, 2);
    // Without this, a trigger that saw nothing could agree with a walk that stayed outside.
    EXPECT_GT(log.stays, 10);
    EXPECT_EQ(log.exits, 1);
    EXPECT_EQ(log.lastOther, &capsule);
}

TEST_F(PhysicsTest, TriggerOnLayerOutsideTheMatrixSeesNothing) {
    world().setLayerCollision(3, 4, false);
    SceneObject& zone = te.make("Zone");
    zone.setLayer(3);
    zone.transform().setPosition({0, 5, 0});
    auto& b = zone.addComponent<BoxCollider>();
    b.size = {2, 2, 2};
    b.isTrigger = true;
    auto& log = zone.addComponent<PhysicsRecorder>();
    auto& visitor = box("Visitor", {-5, 5, 0}, {0.5f, 0.5f, 0.5f}, 4);
    te.step();
    // Moves the visitor to the zone's centre, a full overlap, so only the layer matrix can keep
    // the stays at zero.
    visitor.transform().setPosition({0, 5, 0});
    te.step(3);
    EXPECT_EQ(log.stays, 0);
}

}  // namespace
