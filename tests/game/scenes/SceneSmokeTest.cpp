#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/ui/Ui.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

struct SmokeCase {
    const char* scene;
    const char* activeAfter;  // the consent scene passes straight on to the boot scene
};
void PrintTo(const SmokeCase& c, std::ostream* os) {
    *os << c.scene;
}

/// Every registered scene builds headless and runs two seconds without logging an error.
class SceneSmoke : public test::ProfileFixture, public ::testing::WithParamInterface<SmokeCase> {};

TEST_P(SceneSmoke, BuildsAndRunsWithoutErrors) {
    startUi(world.engine());
    registerGameScenes(world.engine().scenes());
    world.engine().scenes().loadNow(GetParam().scene);
    world.stepSeconds(2.0);
    EXPECT_EQ(world.engine().scenes().activeScene().name(), GetParam().activeAfter);
    const auto& lines = Log::captured();
    const auto error = std::find_if(lines.begin(), lines.end(),
                                    [](const Log::Line& l) { return l.level == Log::Level::Error; });
    EXPECT_EQ(error, lines.end()) << error->text;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneSmoke,
    ::testing::Values(SmokeCase{"Consent", "Boot"}, SmokeCase{"ForestEnv01", "ForestEnv01"},
                      SmokeCase{"ForestEnv02", "ForestEnv02"}, SmokeCase{"ForestEnv03", "ForestEnv03"},
                      SmokeCase{"MainMenu", "MainMenu"}, SmokeCase{"Boot", "Boot"},
                      SmokeCase{"MyGameScene", "MyGameScene"}, SmokeCase{"Gallery", "Gallery"},
                      SmokeCase{"PhysicsSandbox", "PhysicsSandbox"}));

}  // namespace
