/*
 * Builds stags from the shared template in a test engine and checks that each copy has joints of
 * its own, and that a new stag has its six clips and is already playing the idle one.
 */
#include "game/content/Animals.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Template.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(Animals, StagTemplateInstantiatedTwiceGivesIndependentHierarchies) {
    ww::test::TestEngine world;
    ww::SceneObject& a = ww::instantiate(Animals::stag(), {0, 0, 0});
    ww::SceneObject& b = ww::instantiate(Animals::stag(), {5, 0, 0});
    ww::SceneObject* neckA = a.findChild("Body/Neck");
    ww::SceneObject* neckB = b.findChild("Body/Neck");
    ASSERT_NE(neckA, nullptr);
    ASSERT_NE(neckB, nullptr);
    EXPECT_NE(neckA, neckB);
    // The second stag's neck is read before the first stag is bent and raised, so a transform
    // shared by both would show up as a change.
    const glm::vec3 before = neckB->transform().position();
    neckA->transform().setLocalEulerAngles({-60, 0, 0});
    a.findChild("Body")->transform().setLocalPosition({0, 2, 0});
    EXPECT_EQ(neckB->transform().position(), before);
    // The head lies on the model's centre line, so its world x is the 5 m at which the second stag
    // was placed.
    EXPECT_NEAR(b.findChild("Body/Neck/Head")->transform().position().x, 5.0f, 1e-4f);
}

TEST(Animals, StagGrazesFromTheStartAndHasEveryClip) {
    ww::test::TestEngine world;
    ww::SceneObject& stag = ww::instantiate(Animals::stag());
    world.step(2);
    auto* player = stag.getComponent<ww::AnimationPlayer>();
    ASSERT_NE(player, nullptr);
    // The test itself never starts a clip, so the stag must have done so within the two steps.
    EXPECT_TRUE(player->isPlaying("idle"));
    for (const char* clip : {"idle", "walk", "run", "attack", "getHit", "death"})
        EXPECT_TRUE(player->hasClip(clip)) << clip;
}

}  // namespace
