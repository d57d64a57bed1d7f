/*
 * Plays the boar rush scene without a menu and checks how it can end: the boars all killed, the
 * hunter down, or no boars to send. Each test picks a forest and level through load, advances the
 * engine's clock by hand, and reads the outcome from GameMaster1's counters, the texts on the
 * board and whether a save file exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Messages.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/SceneNames.h"
#include "game/level/GameMaster1.h"
#include "game/menus/HUDMenuController.h"
#include "game/player/playercontroller.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

/// The boar rush of a forest's level, loaded on its own (no menu root).
class BoarRush : public test::ProfileFixture {
protected:
    // The forest and level are static fields and must be set before the scene loads. A failed
    // assertion here returns only from load, not from the test that called it.
    void load(int envId, int level) {
        DataCentre::EnvID = envId;
        DataCentre::CurrentLevel = level;
        startUi(world.engine());
        registerGameScenes(world.engine().scenes());
        world.engine().scenes().loadNow(SceneNames::MyGameScene);
        world.step();
        master = findObjectOfType<GameMaster1>();
        ASSERT_NE(master, nullptr);
    }
    /// Waits at most `seconds` for boars, then kills every one there with two shots in one frame.
    int killTheBoarsThere(double seconds) {
        // The wait goes in half-second steps, so 10 seconds means at most 20 of them. If no boar
        // turns up, nothing is shot and the result is 0.
        for (double t = 0.0; t < seconds && findAllWithTag("Enemy").empty(); t += 0.5)
            world.stepSeconds(0.5);
        const auto boars = findAllWithTag("Enemy");
        // Both messages reach a boar before a frame is stepped, so a death counted once per hit
        // would push the destroyed counter above the number of boars killed.
        for (SceneObject* boar : boars)
            for (int shot = 0; shot < 2; ++shot)
                sendMessage(*boar, "Damage", 100.0f);
        world.step(3);
        return int(boars.size());
    }
    static bool resultShown() { return findObject("Board/Result")->activeInHierarchy(); }
    static std::string text(const char* path) { return findObject(path)->getComponent<Text>()->text(); }
    bool saved() const { return std::filesystem::exists(saveFile()); }

    GameMaster1* master = nullptr;
};

TEST_F(BoarRush, EachBoarDeathCountsOnceAndTheLastOneSavesAndShowsTheResult) {
    load(2, 0);
    EXPECT_EQ(master->TotalRobotsToSpawn, 10);
    EXPECT_EQ(text("Board/Boars/Value"), "10 / 10");
    int killed = 0;
    // Capping the waves at eight makes a rush that never finishes fail the checks below instead of
    // looping forever.
    for (int wave = 0; wave < 8 && !resultShown(); ++wave) {
        killed += killTheBoarsThere(10.0);
        EXPECT_EQ(master->TotalRobotsToDestoyed, killed);
        // The save file must be absent after every wave that leaves the total below ten, and
        // present once it reaches ten.
        EXPECT_EQ(saved(), killed >= 10) << "after " << killed << " boars";
    }
    EXPECT_EQ(killed, 10);
    EXPECT_EQ(master->TotalRobotsToSpawned, 10);
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(text("Board/Result/Box/Title"), "RUSH BEATEN");
    EXPECT_EQ(text("Board/Boars/Value"), "0 / 10");
    // The result stops game time; pressing HOME has to bring the scale back to 1 along with the
    // main menu, as checked below.
    EXPECT_EQ(world.engine().time().timeScale(), 0.0f);
    std::string why;
    ASSERT_TRUE(pressWidget("Board/Result/Box/HomeButton", why)) << why;
    world.step(3);
    EXPECT_EQ(world.engine().scenes().activeScene().name(), SceneNames::MainMenu);
    EXPECT_EQ(world.engine().time().timeScale(), 1.0f);
}

TEST_F(BoarRush, TheBoarsBlowsWearTheHealthDownUntilTheHunterIsDown) {
    load(1, 9);
    auto* body = findObjectOfType<playercontroller>();
    ASSERT_NE(body, nullptr);
    // The hunter stands where he starts; the boars come out facing him and charge.
    for (int i = 0; i < 240 && !resultShown(); ++i)
        world.stepSeconds(0.5);
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(master->ad, 2);
    // 50 hit points a blow off the body, a tenth of that off the rush's health: twenty blows (or one more
    // landing in the same frame).
    EXPECT_LT(master->healthPlayer, 1.0f);
    // Twenty blows of 5 take the rush's health from 100 to 0, and a twenty-first leaves -5, still
    // above this bound. The body then stands at -50, ten times that, which the next check expects.
    EXPECT_GT(master->healthPlayer, -6.0f);
    EXPECT_FLOAT_EQ(body->hitpoints, 10.0f * master->healthPlayer);
    EXPECT_EQ(text("Board/Health/Value"), "0");
    EXPECT_EQ(text("Board/Result/Box/Title"), "YOU ARE DOWN");
    EXPECT_EQ(master->TotalRobotsToDestoyed, 0);
    EXPECT_FALSE(saved());
}

TEST_F(BoarRush, OnATouchScreenTheControlsShowWhileTheRushRuns) {
    // The flag is static and would outlive this test, so it is set before loading and put back at
    // the end.
    HUDMenuController::showTouchControls = true;
    load(1, 0);
    world.step();
    EXPECT_TRUE(findObject("Board/TouchControls")->activeSelf());
    // Emptying the health directly ends the rush without waiting for boars to attack.
    master->healthPlayer = 0.0f;
    world.step(2);
    EXPECT_TRUE(resultShown());
    EXPECT_FALSE(findObject("Board/TouchControls")->activeSelf()) << "HOME takes the press";
    HUDMenuController::showTouchControls = false;
}

TEST_F(BoarRush, ALevelThatSendsNoBoarsEndsAtOnce) {
    load(3, 7);
    world.step();
    EXPECT_TRUE(resultShown());
    EXPECT_EQ(text("Board/Result/Box/Title"), "NO BOARS HERE");
    EXPECT_TRUE(saved());
    // The spawn counter must still be 0 after ten more seconds, not just at the moment the result
    // appears.
    world.stepSeconds(10.0);
    EXPECT_EQ(master->TotalRobotsToSpawned, 0);
}

}  // namespace
