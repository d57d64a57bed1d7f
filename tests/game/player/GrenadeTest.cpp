/*
 * Checks the two short-range ways to hurt things, a blast on a fuse and a knife swipe, against
 * boxes set at known distances. Targets count the "Damage" messages that reach them, so a test
 * sees both how often and how hard a thing was hit. The grenade goes off by stepping the engine
 * past its fuse, while the knife is called directly after one step.
 */
#include <gtest/gtest.h>

#include "engine/core/OperationTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/Grenade.h"
#include "game/player/KnifeMelee.h"
#include "tests/support/TestEngine.h"

using namespace ww;
using namespace ww::test;

namespace {

/// Adds up the "Damage" its object hears.
class DamageTally : public Component {
public:
    float taken = 0.0f;
    int hits = 0;
    void Damage(float amount) {
        taken += amount;
        ++hits;
    }
    const OperationTable* operations() const override {
        // Built once and shared by all tallies, since it names the method and no object. This
        // entry is what lets a "Damage" message reach it.
        static const OperationTable table =
            OperationTable(Component::operations()).add("Damage", &DamageTally::Damage);
        return &table;
    }
};

DamageTally& target(TestEngine& te, const char* name, glm::vec3 at, bool body = false) {
    SceneObject& o = te.make(name);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    if (body)
        o.addComponent<Rigidbody>().useGravity = false;
    return o.addComponent<DamageTally>();
}

TEST(Grenade, BlastHurtsOnceWithinItsRadiusFallingOffAndThrowsBodies) {
    TestEngine te;
    DamageTally& near = target(te, "Near", {1.5f, 0, 0}, true);
    DamageTally& far = target(te, "Far", {4.5f, 0, 0});
    // The box's nearest face is at 6.75 m, still past the 6 m radius.
    DamageTally& outside = target(te, "Outside", {7.0f, 0, 0});
    // Two colliders of one thing: it is hurt once.
    SceneObject& limb = te.make("Limb", &far.sceneObject());
    limb.transform().setLocalPosition({0, 0.6f, 0});
    limb.addComponent<BoxCollider>().size = {0.3f, 0.3f, 0.3f};

    SceneObject& g = te.make("Grenade");
    auto& grenade = g.addComponent<Grenade>();
    grenade.fuse = 1.0f;
    grenade.radius = 6.0f;
    grenade.damage = 100.0f;
    Ref<SceneObject> live = g;
    te.stepSeconds(0.9);
    EXPECT_EQ(near.hits, 0);  // the fuse still burns
    te.stepSeconds(0.2);
    EXPECT_FALSE(live);
    EXPECT_EQ(near.hits, 1);
    // The damage falls in a line with the distance to the target's centre: 100 * (1 - 1.5 / 6) =
    // 75, and 25 for the far one at 4.5 m.
    EXPECT_NEAR(near.taken, 100.0f * (1.0f - 1.5f / 6.0f), 0.01f);
    EXPECT_EQ(far.hits, 1);
    EXPECT_NEAR(far.taken, 100.0f * (1.0f - 4.5f / 6.0f), 0.01f);
    EXPECT_EQ(outside.hits, 0);
    te.step(2);
    EXPECT_GT(near.sceneObject().getComponent<Rigidbody>()->velocity().x, 0.5f);
}

TEST(KnifeMelee, SwipeHurtsWhatIsRightInFrontOnly) {
    TestEngine te;
    DamageTally& close = target(te, "Close", {0, 0, -1.2f});
    DamageTally& away = target(te, "Away", {0, 0, -3.0f});
    SceneObject& eye = te.make("View");
    SceneObject& hand = te.make("Knife");
    auto& knife = hand.addComponent<KnifeMelee>();
    knife.view = eye;
    te.step(1);
    knife.melee();
    EXPECT_EQ(close.hits, 1);
    EXPECT_FLOAT_EQ(close.taken, knife.damage);
    // Out of the way, so that the near box cannot shield the one behind it.
    close.sceneObject().setActive(false);
    knife.melee();
    EXPECT_EQ(away.hits, 0);  // beyond the blade's reach
}

}  // namespace
