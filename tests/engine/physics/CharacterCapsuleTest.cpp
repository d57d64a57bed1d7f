#include "engine/physics/CharacterCapsule.h"

#include "engine/physics/HeightfieldCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace ww;
using namespace ww::test;

namespace {

class CharacterCapsuleTest : public PhysicsTest {
protected:
    /// A capsule 2 m tall, radius 0.5, standing with its feet at `feet`.
    CharacterCapsule& capsule(glm::vec3 feet) {
        SceneObject& o = te.make("Walker");
        o.transform().setPosition(feet);
        auto& c = o.addComponent<CharacterCapsule>();
        c.center = {0, 1, 0};
        return c;
    }

    /// Walks at `velocity` m/s with gravity for `seconds`, as the player body does: one move per frame.
    void walk(CharacterCapsule& c, glm::vec3 velocity, float seconds) {
        float fall = 0.0f;
        for (int i = 0; i < int(seconds * 60.0f); ++i) {
            const float dt = 1.0f / 60.0f;
            fall = c.isGrounded() ? -1.0f : fall - 20.0f * dt;
            c.move((velocity + glm::vec3(0, fall, 0)) * dt);
            te.step();
        }
    }
};

TEST_F(CharacterCapsuleTest, DiagonalMoveIntoWallKeepsTheParallelComponent) {
    box("Wall", {0, 2, -2}, {20, 4, 1});  // face at z = -1.5
    auto& c = capsule({0, 0.02f, 0});
    walk(c, {3, 0, -3}, 1.0f);
    const glm::vec3 p = c.transform().position();
    EXPECT_NEAR(p.x, 3.0f, 0.05f);
    EXPECT_GT(p.z, -1.0f);  // the wall stops the capsule's radius short of its face
    EXPECT_LT(p.z, -0.9f);  // within a skin width
    EXPECT_NEAR(p.y, 0.0f, 0.05f);
    EXPECT_TRUE(c.isGrounded());
}

struct GroundCase {
    const char* name;
    float feet;
    bool grounded;
};

class CapsuleGrounded : public CharacterCapsuleTest, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(CapsuleGrounded, AfterMovingDown) {
    auto& c = capsule({0, GetParam().feet, 0});
    c.move({0, -0.1f, 0});
    EXPECT_EQ(c.isGrounded(), GetParam().grounded);
    // Never below the ground, and in the air the whole move is made.
    const float y = c.transform().position().y;
    EXPECT_GE(y, 0.0f);
    if (!GetParam().grounded) {
        EXPECT_NEAR(y, GetParam().feet - 0.1f, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, CapsuleGrounded,
                         ::testing::Values(GroundCase{"OnFlatGround", 0.02f, true},
                                           GroundCase{"JustAbove", 0.06f, true},
                                           GroundCase{"InTheAir", 3.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterCapsuleTest, JumpLeavesTheGroundWhileWalking) {
    auto& c = capsule({0, 0.02f, 0});
    walk(c, {2, 0, 0}, 0.5f);
    ASSERT_TRUE(c.isGrounded());
    const float y = c.transform().position().y;
    // A hop of 1 m/s rises less than a skin width in its first frame (as a faster jump does at a higher
    // frame rate); the ground must still let go.
    c.move(glm::vec3(2, 1, 0) / 60.0f);
    EXPECT_FALSE(c.isGrounded());
    EXPECT_NEAR(c.transform().position().y, y + 1.0f / 60.0f, 1e-3f);
}

TEST_F(CharacterCapsuleTest, VelocityIsTheMoveMadeOverTheFrameTime) {
    box("Wall", {0, 2, -1.5f}, {20, 4, 1});  // face at z = -1, 0.5 m ahead of the capsule's front
    auto& c = capsule({0, 0.02f, 0});
    te.step();  // a frame has passed, so deltaTime is 1/60
    c.move({0.1f, 0, -0.1f});
    EXPECT_NEAR(c.velocity().x, 6.0f, 0.05f);
    EXPECT_NEAR(c.velocity().z, -6.0f, 0.05f);
    for (int i = 0; i < 10; ++i)
        c.move({0, 0, -0.1f});
    EXPECT_NEAR(c.velocity().z, 0.0f, 0.01f);  // pressed against the wall: no move, no speed
}

struct StepCase {
    const char* name;
    float stepHeight;
    bool climbs;
};

class CapsuleStep : public CharacterCapsuleTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(CapsuleStep, WalksUpOnlyStepsLowerThanItsStepOffset) {
    const float h = GetParam().stepHeight;
    box("Step", {0, h / 2, -3}, {10, h, 4});  // from z = -1 to -5
    auto& c = capsule({0, 0.02f, 0});
    c.stepOffset = 0.3f;
    walk(c, {0, 0, -2}, 2.0f);
    const glm::vec3 p = c.transform().position();
    if (GetParam().climbs) {
        EXPECT_LT(p.z, -3.0f);
        EXPECT_NEAR(p.y, h, 0.05f);
        EXPECT_TRUE(c.isGrounded());
    } else {
        EXPECT_GT(p.z, -0.55f);
        EXPECT_NEAR(p.y, 0.0f, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, CapsuleStep,
                         ::testing::Values(StepCase{"Low", 0.2f, true}, StepCase{"High", 0.45f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SlopeCase {
    const char* name;
    float degrees;
    bool climbs;
};

class CapsuleSlope : public CharacterCapsuleTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(CapsuleSlope, StopsOnSlopesSteeperThanItsLimit) {
    // A ramp rising towards -Z from z = -1, as a triangle mesh.
    const float length = 4.0f, rise = length * std::tan(glm::radians(GetParam().degrees));
    auto& ramp = te.make("Ramp").addComponent<MeshCollider>();
    ramp.vertices = {{-5, 0, -1}, {5, 0, -1}, {5, rise, -1 - length}, {-5, rise, -1 - length}};
    ramp.indices = {0, 1, 2, 0, 2, 3};
    auto& c = capsule({0, 0.02f, 0});
    c.slopeLimit = 45.0f;
    walk(c, {0, 0, -2}, 2.0f);
    const float y = c.transform().position().y;
    if (GetParam().climbs)
        EXPECT_GT(y, 1.0f);
    else
        EXPECT_LT(y, c.stepOffset + 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Physics, CapsuleSlope,
                         ::testing::Values(SlopeCase{"Gentle30", 30.0f, true},
                                           SlopeCase{"Steep60", 60.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterCapsuleTest, WalksOverRollingTerrainStayingOnIt) {
    auto& terrain = te.make("Terrain").addComponent<HeightfieldCollider>();
    terrain.cells = 40;
    terrain.size = {40, 40};
    for (int z = 0; z <= 40; ++z)
        for (int x = 0; x <= 40; ++x)
            terrain.heights.push_back(1.0f + 0.8f * std::sin(float(x) / 4.0f) * std::cos(float(z) / 5.0f));
    terrain.transform().setPosition({0, 0.5f, 0});  // above the flat ground everywhere
    auto& c = capsule({-12, 4, -12});
    c.sceneObject().setLayer(1);  // out of the probing ray's mask
    walk(c, {0, 0, 0}, 1.0f);     // fall onto it
    ASSERT_TRUE(c.isGrounded());
    for (int i = 0; i < 240; ++i) {
        walk(c, {2.1f, 0, 2.1f}, 1.0f / 60.0f);
        const glm::vec3 feet = c.transform().position();
        auto below = Physics::raycast(feet + glm::vec3(0, 3, 0), {0, -1, 0}, 10.0f, LayerMask::of(0));
        ASSERT_TRUE(below);
        EXPECT_TRUE(c.isGrounded()) << i;
        EXPECT_GE(feet.y - below->point.y, 0.0f) << i;
        EXPECT_LE(feet.y - below->point.y, 0.08f) << i;
    }
    EXPECT_NEAR(c.transform().position().x, -12.0f + 2.1f * 4.0f, 0.3f);  // nothing held it back
}

TEST_F(CharacterCapsuleTest, StartingInsideABoxPushesOut) {
    box("Crate", {0, 0.5f, -0.6f}, {2, 1, 1});  // overlaps the capsule's front by 0.4 m
    auto& c = capsule({0, 0.02f, 0});
    c.move({0, -0.01f, 0});
    EXPECT_GT(c.transform().position().z, 0.35f);
}

TEST_F(CharacterCapsuleTest, HeightAndCentreChangeAtRunTime) {
    box("Ceiling", {0, 2.0f, 0}, {10, 0.2f, 10});  // underside at 1.9 m
    auto& c = capsule({0, 0.02f, 0});
    c.move({0, -0.01f, 0});  // standing: 2 m tall
    c.height = 1.0f;
    c.center = {0, 0.5f, 0};
    c.move({0, 1.0f, 0});  // a crouched capsule rises until its top meets the ceiling
    EXPECT_NEAR(c.transform().position().y, 0.9f - c.skinWidth, 0.03f);
}

}  // namespace
