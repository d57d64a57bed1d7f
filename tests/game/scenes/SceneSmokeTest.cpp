#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/ui/Ui.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

/// Every registered scene builds headless, in a fresh process, and runs two seconds without logging an
/// error (a screen builder that leaves a part unconnected logs one).
TEST(SceneSmoke, EveryRegisteredSceneBuildsAndRunsWithoutErrors) {
    int scenes = 0;
    for (int index = 0;; ++index) {
        test::ProfileFixture::freshProcess();
        test::TestEngine world;
        startUi(world.engine());
        registerGameScenes(world.engine().scenes());
        const std::string name = world.engine().scenes().nameAt(index);
        if (name.empty())
            break;
        SCOPED_TRACE(name);
        ++scenes;
        world.engine().scenes().loadNow(name);
        world.stepSeconds(2.0);
        EXPECT_EQ(world.engine().scenes().activeScene().name(), name);
        const auto& lines = Log::captured();
        const auto error = std::find_if(lines.begin(), lines.end(),
                                        [](const Log::Line& l) { return l.level == Log::Level::Error; });
        EXPECT_EQ(error, lines.end()) << error->text;
    }
    test::ProfileFixture::freshProcess();
    EXPECT_GE(scenes, 8);
}

}  // namespace
