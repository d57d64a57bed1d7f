#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/services/GPGManager.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

// The sign-in key is created as 0 when absent, and a value already stored is kept.
class GPGManagerKey : public ::testing::TestWithParam<int> {};

TEST_P(GPGManagerKey, IsCreatedOnlyWhenAbsentAndSignInIsTriedOnce) {
    test::TestEngine world;
    SettingsStore& settings = world.engine().settings();
    if (GetParam() >= 0)
        settings.setInt(GPGManager::kLoggedInKey, GetParam());
    GPGManager& manager = world.make("GPGManager").addComponent<GPGManager>();
    EXPECT_EQ(GPGManager::Instance(), &manager);
    EXPECT_EQ(settings.getInt(GPGManager::kLoggedInKey, -1), GetParam() >= 0 ? GetParam() : 0);
    manager.sceneObject().setActive(false);
    manager.sceneObject().setActive(true);
    EXPECT_EQ(Log::count("GPGManager: GPGSignIn"), 1);
}

INSTANTIATE_TEST_SUITE_P(Stored, GPGManagerKey, ::testing::Values(-1, 0, 1));

}  // namespace
