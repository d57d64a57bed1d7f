/*
 * Checks that an operation sent by name to a scene object runs on its components and that the
 * returned number counts the receivers. Health records what it receives in plain counters. Each
 * test sends through the fixture's body or its child leg, then reads those counters or the
 * captured log. The operations are reached through the table that operations() returns and are not
 * called directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/OperationTable.h"
#include "engine/platform/Log.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

class Health : public Component {
public:
    float damage = 0;
    int resets = 0;
    void Damage(float amount) { damage += amount; }
    void ResetAB() { ++resets; }
    const OperationTable* operations() const override {
        // A static local is built on the first call and lives until the program ends, so the
        // returned address stays valid.
        static const OperationTable table = OperationTable(Component::operations())
                                                .add("Damage", &Health::Damage)
                                                .add("ResetAB", &Health::ResetAB);
        return &table;
    }
};

/// Inherits its parent class's operations.
class BossHealth : public Health {};

class Messages : public ::testing::Test {
protected:
    test::TestEngine world;
    SceneObject& body = world.make("body");
    SceneObject& leg = world.make("leg", &body);
};

TEST_F(Messages, ReachEveryComponentThatDeclaresTheOperation) {
    auto& a = body.addComponent<Health>();
    auto& b = body.addComponent<BossHealth>();
    EXPECT_EQ(sendMessage(body, "Damage", 25.0f), 2);
    EXPECT_FLOAT_EQ(a.damage, 25.0f);
    EXPECT_FLOAT_EQ(b.damage, 25.0f);
    sendMessage(body, "Damage", 5);  // an int converts to the float parameter
    EXPECT_FLOAT_EQ(a.damage, 30.0f);
}

TEST_F(Messages, UpwardsReachParents) {
    auto& h = body.addComponent<Health>();
    // The leg has no Health, and a plain send does not climb to the body.
    EXPECT_EQ(sendMessage(leg, "Damage", 10.0f), 0);
    EXPECT_EQ(sendMessageUpwards(leg, "Damage", 10.0f), 1);
    EXPECT_FLOAT_EQ(h.damage, 10.0f);
}

TEST_F(Messages, RequiredWithoutReceiverLogsErrorAndFrameGoesOn) {
    body.addComponent<Health>();
    sendMessage(leg, "Damage", 1.0f, Receiver::Required);
    EXPECT_TRUE(Log::contains("sendMessage \"Damage\" to \"body/leg\" has no receiver"));
    // Two more frames show that the error was only logged and did not stop the loop.
    world.step(2);
    EXPECT_EQ(world.engine().time().frameCount(), 2u);
}

TEST_F(Messages, OptionalWithoutReceiverIsSilent) {
    sendMessage(body, "Damage", 1.0f);
    // The whole log must be empty, so the set-up may not log either.
    EXPECT_TRUE(Log::captured().empty());
}

TEST_F(Messages, InactiveObjectsReceiveNothing) {
    auto& h = body.addComponent<Health>();
    body.setActive(false);
    EXPECT_EQ(sendMessage(body, "ResetAB"), 0);
    EXPECT_EQ(h.resets, 0);
}

TEST_F(Messages, WrongValueKindLogsAndSkipsTheCall) {
    auto& h = body.addComponent<Health>();
    // A string does not convert to float as the int 5 does, so the call is dropped.
    sendMessage(body, "Damage", std::string("lots"));
    EXPECT_FLOAT_EQ(h.damage, 0.0f);
    EXPECT_TRUE(Log::contains("wrong kind"));
}

}  // namespace
