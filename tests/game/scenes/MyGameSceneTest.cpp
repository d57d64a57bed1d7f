#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Messages.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/SceneNames.h"
#include "game/level/GameMaster1.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

/// The roaming hunt of forest 2's first level: ten roe bucks to shoot.
class RoamingHunt : public test::ProfileFixture {
protected:
    RoamingHunt() {
        DataCentre::EnvID = 2;
        DataCentre::CurrentLevel = 0;
        startUi(world.engine());
        registerGameScenes(world.engine().scenes());
        world.engine().scenes().loadNow(SceneNames::MyGameScene);
        world.step();
        master = findObjectOfType<GameMaster1>();
    }
    /// Shoots every roe in sight dead, once a second, for at most `seconds`, until the result shows.
    bool huntFor(double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0) {
            for (SceneObject* roe : findAllWithTag("flesh"))
                sendMessage(*roe, "Damage", 100.0f);
            world.stepSeconds(1.0);
            if (findObject("Canvas/Result")->activeInHierarchy())
                return true;
        }
        return false;
    }
    static std::string status() { return findObject("Canvas/Status")->getComponent<Text>()->text(); }

    GameMaster1* master = nullptr;
};

TEST_F(RoamingHunt, ShootingTheLevelsNumberShowsTheResultSavesAndGoesBackToTheMenu) {
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->TotalRobotsToSpawn, 10);
    EXPECT_EQ(status(), "ROE LEFT 10    HEALTH 100");
    ASSERT_TRUE(huntFor(60.0));
    EXPECT_EQ(master->TotalRobotsToSpawned, 10);
    EXPECT_EQ(master->TotalRobotsToDestoyed, 10);
    EXPECT_EQ(status(), "ROE LEFT 0    HEALTH 100");
    EXPECT_TRUE(std::filesystem::exists(saveFile()));
    world.stepSeconds(4.1);
    EXPECT_EQ(world.engine().scenes().activeScene().name(), SceneNames::MainMenu);
}

}  // namespace
