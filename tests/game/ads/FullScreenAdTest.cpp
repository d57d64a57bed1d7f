/*
 * Shows that a full-screen ad freezes a running level and that the level resumes with an ordinary
 * frame once the ad is closed. The fixture sets up the clock and the stag, and the test compares
 * both before, during and after each kind of ad.
 */
#include <glm/geometric.hpp>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Transform.h"
#include "game/wildlife/RunningScript.h"
#include "tests/game/ads/AdSandboxFixture.h"
#include "tests/game/menus/LevelScreensFixture.h"

using namespace ww;

namespace {

/// A level in play with 60 s on its clock and a stag walking, and the quick sandbox networks.
class FullScreenAd : public test::LevelScreensTest, public ::testing::WithParamInterface<SandboxFullScreen> {
protected:
    FullScreenAd() {
        sandbox = &test::installQuickAds(world);
        level = &master();
        level->currentGameTime = 60.0f;
        world.make("Player").setTag("Player");
        SceneObject& o = world.make("Stag");
        o.transform().setPosition({5.0f, 0.0f, -2.0f});
        auto& clips = o.addComponent<AnimationPlayer>();
        for (const char* name : {"walk", "run", "getHit"})
            clips.addClip(std::make_shared<AnimationClip>(name, 1.0f));
        clips.addClip(std::make_shared<AnimationClip>("death", 1.0f, WrapMode::Once));
        stag = &o.addComponent<RunningScript>();
        // Thirty frames, half a second at 60 frames a second, get the level and the stag going
        // before an ad interrupts them.
        world.step(30);
    }
    glm::vec3 stagAt() const { return stag->transform().position(); }

    AdSandbox* sandbox;
    GameMaster* level;
    RunningScript* stag;
};

TEST_P(FullScreenAd, HoldsTheLevelStillUntilItClosesAndTheGameGoesOnWithoutATimeJump) {
    sandbox->showFullScreen({.kind = GetParam()});
    // The ad gets a frame to come up before the clock and position are noted, so the values below
    // are those of a level already held.
    world.step(1);
    ASSERT_EQ(sandbox->fullScreenShown(), GetParam());
    const float clock = level->currentGameTime;
    const glm::vec3 at = stagAt();
    // Longer than the 2 s video and the 1 s wait for an interstitial's close button, so the ad can
    // be closed whichever kind it is.
    world.stepSeconds(5.0);
    // Compared exactly, since even one frame of play would change the value.
    EXPECT_EQ(level->currentGameTime, clock);
    EXPECT_EQ(stagAt(), at);

    sandbox->stage().closePressed();  // the X, offered by now
    ASSERT_EQ(sandbox->fullScreenShown(), SandboxFullScreen::None);
    world.step(1);
    EXPECT_NEAR(level->currentGameTime, clock - 1.0f / 60.0f, 1e-4f);  // one frame's step, not 5 s
    world.stepSeconds(1.0);
    // One frame and then sixty more make 61/60 s since the ad closed. The tolerance is wider than
    // above because sixty float subtractions add up their rounding.
    EXPECT_NEAR(level->currentGameTime, clock - 61.0f / 60.0f, 1e-3f);
    EXPECT_GT(glm::length(stagAt() - at), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FullScreenAd,
                         ::testing::Values(SandboxFullScreen::Interstitial, SandboxFullScreen::Video,
                                           SandboxFullScreen::RewardedVideo));

}  // namespace
