/*
 * Exercises the main menu, the settings screen, the level selection and the boar rush button
 * against a test profile. Screens are built hidden, get their fields filled in by the test and are
 * then shown with Activate, which brings profile values into the interface. Most state passes
 * through the static DataCentre, so what a test writes there before Activate decides what it sees
 * afterwards. Where saving matters, the tests unload PrefsFile before reading a value back.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/menus/BoarRushButton.h"
#include "game/menus/LevelSelectionController.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/MenuManager.h"
#include "game/menus/SettingsMenuController.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

class MenuScreens : public test::ProfileFixture {
protected:
    MenuScreens() {
        world.make("Ads").addComponent<AdManager>();
        menus = &world.make("Menus").addComponent<MenuManager>();
        // Kept short so that a scene load finishes within the few steps the tests take.
        menus->SwitchMenuDelay = 0.1f;
        // A nearly empty scene under the name the level selection loads for forest 2, so the load
        // has a target.
        world.engine().scenes().add("ForestEnv02", [](Scene& s) { s.createObject("Forest"); });
    }
    /// A carousel of `count` cards under `parent`.
    Carousel& carousel(SceneObject& parent, int count) {
        SceneObject& row = world.make("Row", &parent);
        row.addComponent<RectTransform>().stretch();
        Carousel& c = row.addComponent<Carousel>();
        for (int i = 0; i < count; ++i)
            world.make("Card" + std::to_string(i), &row)
                .addComponent<RectTransform>()
                .place({0.5f, 0.5f}, {}, {200, 300});
        return c;
    }
    // Builds a T under the menu root and hides it, so that a test can assign its fields before
    // Activate shows it.
    template <class T>
    T& hiddenScreen(const char* name) {
        SceneObject& o = world.make(name, &menus->sceneObject());
        o.addComponent<RectTransform>().stretch();
        T& screen = o.addComponent<T>();
        o.setActive(false);
        return screen;
    }
    MenuManager* menus;
};

struct UnlockCase {
    std::array<bool, 3> forests;
    // Carousel index of the last forest that is open, counted from zero: {true, true, false} gives
    // 1.
    int centre;
};
void PrintTo(const UnlockCase& c, std::ostream* os) {
    *os << "centre " << c.centre;
}
class MainMenuCentre : public MenuScreens, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(MainMenuCentre, OpensOnTheHighestUnlockedForestWithCashAndScore) {
    DataCentre::UnlockEnvironment = GetParam().forests;
    DataCentre::Coins = 2500;
    DataCentre::BirdHunted = 17;
    // Showing the main menu drops unsaved profile changes, so without this save the values set
    // above would be gone before the checks.
    DataCentre::Save();
    auto& menu = hiddenScreen<MainMenuController>("MainMenu");
    menu.Environments = &carousel(menu.sceneObject(), 3);
    menu.TotalCashText = &world.make("Cash", &menu.sceneObject()).addComponent<Text>();
    menu.TotalScoreText = &world.make("Score", &menu.sceneObject()).addComponent<Text>();
    // Starts paused so the check below can tell that showing the menu sets the time scale back to
    // 1.
    world.engine().time().setTimeScale(0.0f);
    menu.Activate();
    world.step(2);
    EXPECT_EQ(menu.Environments->centreIndex(), GetParam().centre);
    EXPECT_EQ(menu.TotalCashText->text(), "2500");
    EXPECT_EQ(menu.TotalScoreText->text(), "17");
    EXPECT_EQ(world.engine().time().timeScale(), 1.0f);
    EXPECT_EQ(menu.getPreviousMenu(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Forests, MainMenuCentre,
                         ::testing::Values(UnlockCase{{true, false, false}, 0},
                                           UnlockCase{{true, true, false}, 1},
                                           UnlockCase{{true, true, true}, 2}));

TEST_F(MenuScreens, ShowingTheMainMenuDropsUnsavedProfileChanges) {
    auto& menu = hiddenScreen<MainMenuController>("MainMenu");
    DataCentre::Coins = 5;
    // Activate reloads the profile over the unsaved 5, which brings back the saved 1000.
    menu.Activate();
    EXPECT_EQ(DataCentre::Coins, 1000);
}

// The parameter is the value given to noAds.
class ForestChoice : public MenuScreens, public ::testing::WithParamInterface<bool> {};

TEST_P(ForestChoice, SetsTheForestAndClearsTheBackLockWithAnInterstitialUnlessNoAds) {
    auto& menu = hiddenScreen<MainMenuController>("MainMenu");
    DataCentre::noAds = GetParam();
    // Set to true first, so the later false must come from choosing the forest.
    DataCentre::backButtonDisable = true;
    menu.Environment03();
    EXPECT_EQ(DataCentre::EnvID, 3);
    EXPECT_FALSE(DataCentre::backButtonDisable);
    // The log line of the interstitial must appear with ads on and be absent with noAds, hence the
    // negation.
    EXPECT_EQ(Log::contains("ShowSequence(0)"), !GetParam());
}

INSTANTIATE_TEST_SUITE_P(NoAds, ForestChoice, ::testing::Bool());

TEST_F(MenuScreens, MainMenuLoadLevelCountsFromOne) {
    auto& menu = hiddenScreen<MainMenuController>("MainMenu");
    // The main menu subtracts one, so level 1 is stored as index 0. The level selection's
    // LoadLevel stores its argument unchanged.
    menu.LoadLevel(1);
    EXPECT_EQ(DataCentre::CurrentLevel, 0);
}

TEST_F(MenuScreens, QuitPromptAsksBeforeQuitting) {
    auto& menu = hiddenScreen<MainMenuController>("MainMenu");
    menu.ExitPopUp = &world.make("Exit");
    menu.ExitPopUp->setActive(false);
    menu.QuitGameButton();
    EXPECT_TRUE(menu.ExitPopUp->activeSelf());
    // Declining only closes the prompt; the device must not have a quit request until YesButton is
    // called.
    menu.NoButton();
    EXPECT_FALSE(menu.ExitPopUp->activeSelf());
    EXPECT_FALSE(world.engine().device().quitRequested());
    menu.YesButton();
    EXPECT_TRUE(world.engine().device().quitRequested());
}

TEST_F(MenuScreens, EmptyStoreLinksOpenNothing) {
    auto& menu = hiddenScreen<MainMenuController>("MainMenu");
    menu.RateUs();
    menu.OpenSiblingProduct1();
    EXPECT_EQ(world.engine().device().lastOpenedURL(), "");
}

TEST_F(MenuScreens, EveryVolumeChangeIsSaved) {
    auto& settings = hiddenScreen<SettingsMenuController>("Settings");
    // Makes a scrollbar as a child of the settings screen, so it is shown and hidden along with
    // it.
    auto scrollbar = [&](const char* name) {
        SceneObject& o = world.make(name, &settings.sceneObject());
        o.addComponent<RectTransform>().place({0.5f, 0.5f}, {}, {400, 40});
        return &o.addComponent<Scrollbar>();
    };
    settings.musicScrollbar = scrollbar("Music");
    settings.soundScrollbar = scrollbar("Sound");
    // Connects each bar to its handler, so that setValue in the test runs the same handler as a
    // change made by a player.
    settings.musicScrollbar->addListener([&](float) { settings.MusicValueChanged(); });
    settings.soundScrollbar->addListener([&](float) { settings.SoundValueChanged(); });
    // Changed in memory only; Activate has to copy it onto the music bar.
    DataCentre::MUSIC = 0.3f;
    settings.Activate();
    EXPECT_FLOAT_EQ(settings.musicScrollbar->value(), 0.3f);
    settings.soundScrollbar->setValue(0.6f);
    // Drops the loaded preferences so that the next read shows what was really saved, not what is
    // still in memory.
    PrefsFile::Unload();
    EXPECT_FLOAT_EQ(PrefsFile::GetFloat("SOUND"), 0.6f);
    settings.musicScrollbar->setValue(0.2f);
    PrefsFile::Unload();
    EXPECT_FLOAT_EQ(PrefsFile::GetFloat("MUSIC"), 0.2f);
}

// Gives each of the three forests its own panel with a carousel of ten level cards, plus the two
// looks of the back button.
class LevelSelection : public MenuScreens {
protected:
    LevelSelection() {
        screen = &hiddenScreen<LevelSelectionController>("LevelSelection");
        SceneObject& s = screen->sceneObject();
        SceneObject* panels[] = {&world.make("Levels01", &s), &world.make("Levels02", &s),
                                 &world.make("Levels03", &s)};
        screen->Levels01 = panels[0];
        screen->Levels02 = panels[1];
        screen->Levels03 = panels[2];
        screen->levelEnv01 = &carousel(*panels[0], 10);
        screen->levelEnv02 = &carousel(*panels[1], 10);
        screen->levelEnv03 = &carousel(*panels[2], 10);
        screen->backButtonEnabled = &world.make("Back", &s);
        screen->backButtonDisbaled = &world.make("BackDisabled", &s);
    }
    LevelSelectionController* screen;
};

TEST_F(LevelSelection, FreshProfileOpensForestOneOnLevelZero) {
    // EnvID picks the panel that Activate shows, and it counts from one.
    DataCentre::EnvID = 1;
    screen->Activate();
    world.step(2);
    EXPECT_TRUE(screen->Levels01->activeSelf());
    EXPECT_FALSE(screen->Levels02->activeSelf());
    EXPECT_EQ(screen->levelEnv01->centreIndex(), 0);
}

TEST_F(LevelSelection, OpensOnTheHighestUnlockedLevelOfTheChosenForest) {
    DataCentre::EnvID = 2;
    // Opens the levels with indices 0 to 4.
    for (int i = 0; i < 5; ++i)
        DataCentre::UnlockCrowBird_Environment02[size_t(i)] = true;
    screen->Activate();
    world.step(2);
    // currentInt is a count and centreIndex a position, so five open levels give 5 for the one and
    // 4 for the other.
    EXPECT_EQ(screen->currentInt, 5);
    EXPECT_EQ(screen->levelEnv02->centreIndex(), 4);
    screen->Deactivate();
    // Hiding the screen must clear the count and the forest's panel, or the next visit would start
    // from leftovers.
    EXPECT_EQ(screen->currentInt, 0);
    EXPECT_FALSE(screen->Levels02->activeSelf());
}

TEST_F(LevelSelection, BackButtonLookFollowsTheLock) {
    // Hides the screen between the two rounds so that the second Activate has to choose the look
    // anew.
    for (bool locked : {true, false}) {
        DataCentre::backButtonDisable = locked;
        screen->Activate();
        EXPECT_EQ(screen->backButtonEnabled->activeSelf(), !locked);
        EXPECT_EQ(screen->backButtonDisbaled->activeSelf(), locked);
        screen->Deactivate();
    }
}

TEST_F(LevelSelection, StartingALevelSavesThenLoadsTheForestWithoutAdjustingTheIndex) {
    DataCentre::EnvID = 2;
    // The index 3 goes into CurrentLevel as it is, and EnvID 2 selects the scene ForestEnv02.
    screen->LoadLevel(3);
    EXPECT_EQ(DataCentre::CurrentLevel, 3);
    PrefsFile::Unload();
    EXPECT_EQ(PrefsFile::GetInt("CurrentLevel"), 3);
    EXPECT_TRUE(Log::contains("ShowSequence(1)"));
    // The scene change is not immediate; the world has to step before the new scene is active.
    world.step(2);
    EXPECT_EQ(world.engine().scenes().activeScene().name(), "ForestEnv02");
}

/// The centred level of a forest with its first `unlocked` levels open, and what the boar rush button
/// makes of it.
struct RushCase {
    int envId;
    int unlocked;
    // Zero-based, so a level is open when centre is less than unlocked: with 1 unlocked, index 0
    // is open and index 1 is not.
    int centre;
    // Needs both an open level and one that sends boars.
    bool offered;
    const char* label;
};
void PrintTo(const RushCase& c, std::ostream* os) {
    *os << "forest " << c.envId << " level index " << c.centre;
}
class BoarRushOffer : public LevelSelection, public ::testing::WithParamInterface<RushCase> {};

TEST_P(BoarRushOffer, StartsTheCentredLevelsRushOnlyWhenItIsOpenAndSendsBoars) {
    const RushCase& c = GetParam();
    // Registered so that a started rush has a scene to load, and so that the active scene's name
    // shows whether it started.
    world.engine().scenes().add("MyGameScene", [](Scene& s) { s.createObject("Rush"); });
    DataCentre::EnvID = c.envId;
    // LevelUnlocks hands back the forest's own unlock flags, so writing through the pointer
    // changes the profile the screen reads.
    for (int i = 0; i < c.unlocked; ++i)
        (*DataCentre::LevelUnlocks(c.envId))[size_t(i)] = true;
    SceneObject& o = world.make("BoarRushButton", &screen->sceneObject());
    o.addComponent<RectTransform>().place({0.5f, 1.0f}, {0, -70}, {360, 80});
    auto& rush = o.addComponent<BoarRushButton>();
    rush.levels = screen;
    rush.mainMenu = &hiddenScreen<MainMenuController>("MainMenu");
    rush.button = &o.addComponent<Button>();
    rush.label = &world.make("Label", &o).addComponent<Text>();
    screen->Activate();
    world.step(2);
    Carousel* carousels[] = {screen->levelEnv01.get(), screen->levelEnv02.get(), screen->levelEnv03.get()};
    // The screen opens on the highest unlocked level, so a locked one has to be centred by hand.
    // Forests count from one and the array from zero, hence the subtraction.
    carousels[c.envId - 1]->centreOn(c.centre, false);
    world.step();
    EXPECT_EQ(rush.button->interactable(), c.offered);
    EXPECT_EQ(rush.label->text(), c.label);
    // No level has index -1, so it shows whether Press wrote a level or left the field alone.
    DataCentre::CurrentLevel = -1;
    rush.Press();
    world.step(2);
    // A rush that starts hides the level selection; a refused press leaves it up.
    EXPECT_EQ(screen->sceneObject().activeSelf(), !c.offered);
    EXPECT_EQ(DataCentre::CurrentLevel, c.offered ? c.centre : -1);
    EXPECT_EQ(world.engine().scenes().activeScene().name() == "MyGameScene", c.offered);
}

// The second case is locked but still shows its figure of 15. The last is open, with index 6 of 7
// unlocked, yet is refused because it has no boars.
INSTANTIATE_TEST_SUITE_P(Levels, BoarRushOffer,
                         ::testing::Values(RushCase{1, 1, 0, true, "BOAR RUSH: 10"},
                                           RushCase{1, 1, 1, false, "BOAR RUSH: 15"},
                                           RushCase{3, 5, 4, true, "BOAR RUSH: 30"},
                                           RushCase{2, 7, 6, false, "NO BOAR RUSH"}));

}  // namespace
