/*
 * Checks that the scenes the game registers sit at the positions SceneNames gives them, and that
 * loading an unknown name fails with a logged error. The fixture registers the scenes before each
 * test body, so both tests depend on the same registration order.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SceneNames.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

class GameScenes : public ::testing::Test {
protected:
    GameScenes() { registerGameScenes(scenes()); }
    SceneManager& scenes() { return world.engine().scenes(); }
    // Members are constructed before the constructor body runs, so the engine exists when
    // registerGameScenes is called.
    test::TestEngine world;
};

TEST_F(GameScenes, SitAtTheBuildPositionsTheCodeLoadsThemBy) {
    EXPECT_EQ(scenes().nameAt(SceneNames::kConsentIndex), SceneNames::Consent);
    // Forests count from 1, so the loop includes kForests itself.
    for (int forest = 1; forest <= SceneNames::kForests; ++forest)
        EXPECT_EQ(scenes().nameAt(SceneNames::forestIndex(forest)), SceneNames::forest(forest));
    EXPECT_EQ(scenes().nameAt(SceneNames::kMainMenuIndex), SceneNames::MainMenu);
    EXPECT_EQ(scenes().nameAt(SceneNames::kBootIndex), SceneNames::Boot);
    EXPECT_EQ(scenes().nameAt(SceneNames::kFirstFreeIndex), SceneNames::MyGameScene);
}

TEST_F(GameScenes, AnUnregisteredNameIsAnErrorListingTheRegisteredOnes) {
    auto load = scenes().loadSceneAsync("ForestEnv04");
    world.step();
    EXPECT_FALSE(load->succeeded());
    // The names appear in registration order, so adding or moving a scene changes this text.
    EXPECT_TRUE(Log::contains(
        "SceneManager: no scene named \"ForestEnv04\"; registered scenes are Consent, ForestEnv01, "
        "ForestEnv02, ForestEnv03, MainMenu, Boot, MyGameScene, Gallery, PhysicsSandbox"));
}

}  // namespace
