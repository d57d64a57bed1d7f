/*
 * Checks the screens of a level: the HUD's switches to the end screens, its controls and health
 * bar, pause, restart and home, and what the complete and failed screens do to the profile. The
 * shared fixture links the screens and leaves the HUD on top with a switch delay of 3 s. Tests
 * call the handlers a button or level event would call, run game time, and look at which screen is
 * active. Many expectations concern static state in DataCentre, GameMaster and LoadingScript, so
 * that state is set before the call under test.
 */
#include "tests/game/menus/LevelScreensFixture.h"

#include <filesystem>
#include <map>

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/platform/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/player/ComfortSettings.h"
#include "game/player/playercontroller.h"
#include "game/services/GPGManager.h"
#include "tests/support/FakeGameServices.h"

using namespace ww;
using test::LevelScreensTest;

namespace {

bool shownAt(const char* path) {
    // The path starts at the root, as in "Canvas/LevelFailed". An object that cannot be found
    // counts as not shown, so a mistyped path would satisfy an EXPECT_FALSE.
    const SceneObject* o = findObject(path);
    return o && o->activeInHierarchy();
}

/// A level event, the game time the HUD waits before switching, the loading panel it chooses and the
/// screen that follows behind it.
struct EndSwitch {
    const char* name;
    void (HUDMenuController::*event)();
    float wait;
    int panel;
    const char* next;
};
void PrintTo(const EndSwitch& c, std::ostream* os) {
    *os << c.name;
}

class HudEndSwitch : public LevelScreensTest, public ::testing::WithParamInterface<EndSwitch> {};

TEST_P(HudEndSwitch, ShowsTheEndScreenAfterItsWaitAndTheSwitchDelayBehindItsPanel) {
    const EndSwitch& c = GetParam();
    (hud->*c.event)();
    // Times are taken just before and just after each change. For "Complete" the HUD is up at 1.95
    // s and the loading screen at 2.05 s. The switch delay of 3 s then ends at 5 s, so the next
    // screen is missing at 4.95 s and there at 5.15 s.
    world.stepSeconds(c.wait - 0.05);
    EXPECT_TRUE(shown(hud));
    EXPECT_FALSE(shown(loading));
    world.stepSeconds(0.1);
    EXPECT_FALSE(shown(hud));
    EXPECT_TRUE(shown(loading));
    EXPECT_TRUE(loading->LoadingPanels[size_t(c.panel)]->activeSelf());
    world.stepSeconds(2.9);
    EXPECT_FALSE(shownAt(c.next));
    world.stepSeconds(0.2);
    EXPECT_TRUE(shownAt(c.next));
    EXPECT_FALSE(shown(loading));
}

INSTANTIATE_TEST_SUITE_P(Events, HudEndSwitch,
                         ::testing::Values(EndSwitch{"Complete", &HUDMenuController::OnLevelComplete, 2.0f, 1,
                                                     "Canvas/LevelComplete"},
                                           EndSwitch{"Failed", &HUDMenuController::OnLevelFailed, 0.3f, 3,
                                                     "Canvas/LevelFailed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelScreensTest, HudOffersTheExtraTimeAtOnce) {
    hud->OnFreeTimeWatchVideo();
    world.step(2);
    EXPECT_TRUE(Log::contains("watch video"));
    EXPECT_FALSE(shown(hud));
    // The offer follows after the switch delay alone, without a wait on the HUD first, and it
    // stops game time once it shows.
    world.stepSeconds(3.05);
    EXPECT_TRUE(shown(offer));
    EXPECT_FLOAT_EQ(Engine::current().time().timeScale(), 0.0f);
}

TEST_F(LevelScreensTest, HudControlsDoNothingBeforeTheLevelMasterIsFound) {
    hud->FirePressed();
    hud->ZoomPressed();
    hud->ReloadingPRessed();
    EXPECT_FALSE(GameMaster::isFiring || GameMaster::isZooming || GameMaster::isReloading);
    // master() also runs a frame, in which the HUD finds the new level master; the same calls work
    // from here on.
    master();
    hud->FirePressed();
    hud->ReloadingPRessed();
    EXPECT_TRUE(GameMaster::isFiring && GameMaster::isReloading);
    hud->FireReleased();
    hud->ReloadingUnpressed();
    EXPECT_FALSE(GameMaster::isFiring || GameMaster::isReloading);
}

TEST_F(LevelScreensTest, ZoomPressedTwiceLeavesTheZoomAsItWas) {
    master();
    // Both starting states are tried, so a handler that simply sets or clears the flag would fail.
    for (bool start : {false, true}) {
        GameMaster::isZooming = start;
        hud->ZoomPressed();
        EXPECT_EQ(GameMaster::isZooming, !start);
        hud->ZoomPressed();
        EXPECT_EQ(GameMaster::isZooming, start);
    }
}

TEST_F(LevelScreensTest, DesktopFireAndZoomTakeTheButtonsWay) {
    master();
    VirtualInput& input = Engine::current().virtualInput();
    input.setButton("Fire", true);
    world.step(1);
    EXPECT_TRUE(GameMaster::isFiring);
    input.setButton("Fire", false);
    // Fire is let go and zoom pressed before the same frame, which has to handle both changes.
    input.setButton("Zoom", true);
    world.step(1);
    EXPECT_FALSE(GameMaster::isFiring);
    EXPECT_TRUE(GameMaster::isZooming);
    input.clearDirect();
}

TEST_F(LevelScreensTest, TouchControlsAppearAtTheFirstTouch) {
    // The flag is static and outlives this HUD, so it is cleared before the test and again at the
    // end.
    HUDMenuController::showTouchControls = false;
    hud->touchControls = world.make("TouchControls", &hud->sceneObject());
    world.step(1);
    // The object was made active, so it is the HUD's own frame that hides it.
    EXPECT_FALSE(hud->touchControls->activeSelf());
    Engine::current().input().touchBegan(1, {900, 400});
    world.step(1);
    EXPECT_TRUE(hud->touchControls->activeSelf());
    HUDMenuController::showTouchControls = false;
}

TEST_F(LevelScreensTest, TouchControlsFollowTheLeftHandedSettingAtOnce) {
    hud->touchControls = world.make("TouchControls", &hud->sceneObject());
    auto& stick = world.make("Joystick", hud->touchControls.get()).addComponent<RectTransform>();
    // The stick is anchored at the left edge, 170 units inwards.
    stick.place({0.0f, 1.0f}, {170.0f, -170.0f}, {220.0f, 220.0f});
    auto& pad = world.make("LookPad", hud->touchControls.get()).addComponent<RectTransform>();
    pad.stretch();
    // The pad now covers the right half, from 0.5 to 1.
    pad.anchorMin.x = 0.5f;
    Engine::current().settings().setInt(ComfortSettings::kLeftHandedTouch, 1);
    world.step(1);
    // Left-handed mode mirrors the layout: an anchor x becomes 1 - x and the offset changes sign.
    // For the pad the edges also trade places, so 0.5 to 1 turns into 0 to 0.5.
    EXPECT_FLOAT_EQ(stick.anchorMin.x, 1.0f);
    EXPECT_FLOAT_EQ(stick.anchoredPosition.x, -170.0f);
    EXPECT_FLOAT_EQ(pad.anchorMin.x, 0.0f);
    EXPECT_FLOAT_EQ(pad.anchorMax.x, 0.5f);
    // Going back must restore the first layout exactly. Mirroring again in each frame, instead of
    // once per change, would show in the two frames that follow.
    Engine::current().settings().setInt(ComfortSettings::kLeftHandedTouch, 0);
    world.step(2);
    EXPECT_FLOAT_EQ(stick.anchorMin.x, 0.0f);
    EXPECT_FLOAT_EQ(stick.anchoredPosition.x, 170.0f);
    EXPECT_FLOAT_EQ(pad.anchorMin.x, 0.5f);
}

class HealthBar : public LevelScreensTest, public ::testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(HealthBar, FillsWithTheHuntersHitPoints) {
    SceneObject& body = world.make("Player");
    body.addComponent<CharacterCapsule>();
    body.addComponent<playercontroller>().hitpoints = GetParam().first;
    world.step(1);
    EXPECT_FLOAT_EQ(hud->healthbar->fillAmount(), GetParam().second);
}

// Full health is 1000 hit points, so 250 fills a quarter of the bar.
INSTANTIATE_TEST_SUITE_P(HitPoints, HealthBar,
                         ::testing::Values(std::pair{1000.0f, 1.0f}, std::pair{0.0f, 0.0f},
                                           std::pair{250.0f, 0.25f}));

TEST_F(LevelScreensTest, PauseFreezesTheLevelAndResumeRunsIt) {
    pause->Activate();
    EXPECT_FLOAT_EQ(Engine::current().time().timeScale(), 0.0f);
    pause->Resume();
    EXPECT_FLOAT_EQ(Engine::current().time().timeScale(), 1.0f);
    EXPECT_EQ(LoadingScript::Loading_Index, 0);
}

/// Three scenes at build positions 0 to 2 for the loads of restart and home.
class LevelExitsTest : public LevelScreensTest {
protected:
    // Restart is checked by build position and home by scene name, so both the order and the names
    // in this list matter.
    LevelExitsTest() {
        for (const char* name : {"ForestEnv00", "ForestEnv01", "ForestEnv02", "ForestEnv03", "MainMenu"})
            Engine::current().scenes().add(name, [](Scene& s) { s.createObject("Ground"); });
    }
};

TEST_F(LevelExitsTest, RestartWithEnvId2ReloadsBuildPosition2BehindTheLoadingScreenLonger) {
    DataCentre::EnvID = 2;
    // Stands for a paused level. Restart has to bring the scale back to 1 itself, before the scene
    // changes.
    Engine::current().time().setTimeScale(0.0f);
    pause->Restart();
    EXPECT_FLOAT_EQ(Engine::current().time().timeScale(), 1.0f);
    world.step(2);
    EXPECT_EQ(world.scene().buildIndex(), 2);
    EXPECT_TRUE(shown(loading));
    // The loading screen belongs to the menu root, which is kept across scenes, so it can still
    // cover the new one. It is up after 1.6 s and gone 0.2 s later.
    world.stepSeconds(1.6);
    EXPECT_TRUE(shown(loading));
    world.stepSeconds(0.2);
    EXPECT_FALSE(shown(loading));
}

TEST_F(LevelExitsTest, RestartOutsideTheForestsLoadsNothing) {
    // No forest belongs to 0, so the restart must neither change the scene nor leave the loading
    // screen up.
    DataCentre::EnvID = 0;
    const int before = world.scene().buildIndex();
    failed->Restart();
    world.step(2);
    EXPECT_EQ(world.scene().buildIndex(), before);
    EXPECT_FALSE(shown(loading));
}

TEST_F(LevelExitsTest, HomeLoadsTheMenuSceneAndLengthensTheSwitchDelay) {
    complete->Home();
    world.step(2);
    EXPECT_EQ(world.scene().name(), "MainMenu");
    // Up from the fixture's 3 s. The menu manager can still be asked because its root is kept
    // across scenes.
    EXPECT_FLOAT_EQ(menus->SwitchMenuDelay, 4.0f);
}

/// What completing a level pays and unlocks.
struct Payout {
    const char* name;
    int env, level;
    // Coins added to the 1000 the profile starts with.
    int paid;
    const char* unlocked;  // the profile field the completion sets, or null
    int achievement;       // the achievement entry reported complete, or -1
    bool message;
};
void PrintTo(const Payout& c, std::ostream* os) {
    *os << c.name;
}

/// Every element of the profile's unlock arrays as text, by "Name[i]".
std::map<std::string, std::string> unlockFlags() {
    std::map<std::string, std::string> out;
    // Finding "Unlock" at position 0 is a prefix test. It stands in the inner loop's condition, so
    // other fields do not enter that loop.
    for (const auto& f : DataCentre::Fields())
        for (int i = 0; std::string(f.name).rfind("Unlock", 0) == 0 && i < 10; ++i) {
            const std::string element = std::string(f.name) + "[" + std::to_string(i) + "]";
            // An index without a value yields no text and is left out, so arrays shorter than ten
            // are fine.
            if (const auto text = DataCentre::FieldText(element))
                out[element] = *text;
        }
    return out;
}

class LevelCompletePayout : public LevelScreensTest, public ::testing::WithParamInterface<Payout> {};

TEST_P(LevelCompletePayout, PaysUnlocksOnlyWhatItShouldAndSaves) {
    const Payout& c = GetParam();
    test::FakeGameServices& platform = test::FakeGameServices::install(world.engine());
    platform.signedIn = true;
    GPGManager& services = world.make("Services").addComponent<GPGManager>();
    DataCentre::EnvID = c.env;
    DataCentre::CurrentLevel = c.level;
    // A player in forest 3 has it open.
    DataCentre::UnlockEnvironment[2] = c.env == 3;
    // Taken after forest 3 is opened and before the level completes. Only the one expected element
    // is changed, so comparing the whole map later also catches an unlock too many.
    std::map<std::string, std::string> expected = unlockFlags();
    if (c.unlocked)
        expected[c.unlocked] = "true";
    complete->Activate();
    EXPECT_EQ(DataCentre::Coins, 1000 + c.paid);
    // Despite its name, this label shows the payment and not the new sum of coins.
    EXPECT_EQ(complete->totalCashText->text(), std::to_string(c.paid));
    EXPECT_EQ(unlockFlags(), expected);
    std::vector<std::pair<std::string, double>> achievements;
    if (c.achievement >= 0)
        achievements.emplace_back(services.AchievementIDs[size_t(c.achievement)], 100.0);
    EXPECT_EQ(platform.progress, achievements);
    // Exactly one leaderboard score is sent, also in the cases that report no achievement.
    EXPECT_EQ(platform.scores, (std::vector<std::pair<std::string, int64_t>>{{services.LeaderboardID, 0}}));
    EXPECT_EQ(complete->LastLEvelText->activeSelf(), c.message);
    EXPECT_TRUE(std::filesystem::exists(saveFile()));
}

// A level opens the next one: index 4 sets element 5 of its forest's array. Index 9 is the last
// and opens the next forest instead, whose element is counted from 0, so forest 1 sets
// UnlockEnvironment[1]. Forest 3 has no successor and unlocks nothing, but still earns its
// achievement and message. Without a forest the 130 coins are paid all the same.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelCompletePayout,
    ::testing::Values(Payout{"Forest1Level1", 1, 0, 130, "UnlockCrowBird_Environment01[1]", -1, false},
                      Payout{"Forest2Level5", 2, 4, 210, "UnlockCrowBird_Environment02[5]", -1, false},
                      Payout{"Forest1Level10", 1, 9, 330, "UnlockEnvironment[1]", 7, true},
                      Payout{"Forest2Level10", 2, 9, 330, "UnlockEnvironment[2]", 8, true},
                      Payout{"Forest3Level10", 3, 9, 330, nullptr, 9, true},
                      Payout{"NoForest", 0, 0, 130, nullptr, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelScreensTest, ForestCompletedMessageNamesTheForestAndTheNext) {
    // The fixture has chosen forest 1, and index 9 is its last level, the one that brings up the
    // message.
    DataCentre::CurrentLevel = 9;
    complete->Activate();
    const std::string message = complete->LastLEvelText->getComponentInChildren<Text>(true)->text();
    EXPECT_NE(message.find("PINEWOOD DAWN"), std::string::npos);
    EXPECT_NE(message.find("BIRCH HOLLOW"), std::string::npos);
}

struct NextCase {
    int level;
    const char* next;
};
class NextButton : public LevelScreensTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextButton, LeadsToLevelSelectionOrAfterTheLastLevelTheMainMenu) {
    DataCentre::CurrentLevel = GetParam().level;
    complete->Activate();
    // The fixture left the HUD on top, so the complete screen is put there as the one to switch
    // away from.
    menus->TopStack = complete;
    complete->NextButton();
    EXPECT_TRUE(DataCentre::backButtonDisable);
    // The delay reads 4 at once, yet the next screen is up after 3.05 s: the switch already under
    // way keeps its 3 s.
    EXPECT_FLOAT_EQ(menus->SwitchMenuDelay, 4.0f);
    EXPECT_TRUE(Log::contains("Current Level Value : " + std::to_string(GetParam().level)));
    world.stepSeconds(3.05);
    EXPECT_TRUE(shownAt(GetParam().next));
    EXPECT_FALSE(shown(complete));
}

// Index 8 is the last that returns to level selection; only 9 goes on to the main menu.
INSTANTIATE_TEST_SUITE_P(Levels, NextButton,
                         ::testing::Values(NextCase{0, "Canvas/LevelSelection"},
                                           NextCase{8, "Canvas/LevelSelection"},
                                           NextCase{9, "Canvas/MainMenu"}));

TEST_F(LevelScreensTest, TheFailedScreenChangesNoProfileField) {
    // Reads each field as text, with "?" holding the place of one that has none, so two readings
    // line up entry by entry.
    auto profile = [] {
        std::vector<std::string> all;
        for (const auto& f : DataCentre::Fields())
            all.push_back(DataCentre::FieldText(f.name).value_or("?"));
        return all;
    };
    const auto before = profile();
    failed->Activate();
    // A few frames run while the screen is up, so changes made after it opens are caught as well
    // as those made on opening or closing.
    world.step(3);
    failed->Deactivate();
    EXPECT_EQ(profile(), before);
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
}

struct ReasonCase {
    bool protectedKilled;
    float hitpoints;
    const char* says;
    const char* advises;
};
class FailReason : public LevelScreensTest, public ::testing::WithParamInterface<ReasonCase> {};

TEST_P(FailReason, SaysWhyTheLevelFailedAndWhatToDoNextTime) {
    SceneObject& body = world.make("Player");
    body.addComponent<CharacterCapsule>();
    body.addComponent<playercontroller>().hitpoints = GetParam().hitpoints;
    // The hunter is already in the scene when the master is added. The flag is set after master()
    // has run its first frame, so the level's start cannot clear it.
    GameMaster& m = master();
    m.isGAmeOver = GetParam().protectedKilled;
    // Both texts are searched for a key phrase, upper and lower case as written, which leaves the
    // rest of the wording free.
    EXPECT_NE(LevelFailController::FailReason().find(GetParam().says), std::string::npos);
    EXPECT_NE(LevelFailController::FailHint().find(GetParam().advises), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Reasons, FailReason,
                         ::testing::Values(ReasonCase{true, 1000, "protected", "fair game"},
                                           ReasonCase{false, 0, "hit points", "charging animal"},
                                           ReasonCase{false, 1000, "Time ran out", "clock"}),
                         [](const auto& info) {
                             // The cases carry no name, so one is derived from their values.
                             // GoogleTest requires each name to be unique and made of letters,
                             // digits or underscores.
                             return info.param.protectedKilled  ? std::string("ProtectedKill")
                                    : info.param.hitpoints <= 0 ? std::string("NoHitPoints")
                                                                : std::string("TimeUp");
                         });

}  // namespace
