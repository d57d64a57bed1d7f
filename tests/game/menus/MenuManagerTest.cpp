/*
 * Checks the menu stack: which screen is on top, which ones are visible and which got or lost
 * focus after forward switches, back switches and scene loads. A forward switch puts the loading
 * screen up for SwitchMenuDelay and then shows the target. The world advances in steps of 0.1
 * seconds, so the delay of 1 second takes ten steps, and tests that need a finished switch run for
 * 1.2 seconds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Log.h"
#include "game/menus/MenuManager.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// A screen that records its focus calls.
class Screen : public IMenuController {
public:
    // One entry per call, in order, so comparing with a one-element vector also fails on a
    // repeated call.
    std::vector<bool> focus;
    void IsFocus(bool f) override { focus.push_back(f); }
};
// Adds nothing but a distinct type, which is what LegalMenus is matched on.
class OtherScreen : public Screen {};
class PopupScreen : public Screen {};
class LoadingScreenStub : public IMenuController {};

// Starts with home visible and on top and the other three screens hidden. Home may switch to other
// or popup, and popup is registered as a submenu.
class MenuStack : public ::testing::Test {
protected:
    MenuStack() {
        SceneObject& root = world.make("Menus");
        manager = &root.addComponent<MenuManager>();
        home = &screen<Screen>("Home", root);
        other = &screen<OtherScreen>("Other", root);
        popup = &screen<PopupScreen>("Popup", root);
        loading = &screen<LoadingScreenStub>("Loading", root);
        other->Deactivate();
        popup->Deactivate();
        loading->Deactivate();
        manager->LoadingScreen = loading;
        manager->SubMenus = {popup};
        manager->TopStack = home;
        manager->SwitchMenuDelay = 1.0f;
        home->LegalMenus = {other, popup};
    }
    // The new screen is active at first, which is why the constructor hides three of them
    // afterwards.
    template <class T>
    T& screen(const char* name, SceneObject& root) {
        return world.make(name, &root).addComponent<T>();
    }
    bool shown(IMenuController* m) { return m->sceneObject().activeInHierarchy(); }

    test::TestEngine world{0.1};
    MenuManager* manager;
    Screen* home;
    OtherScreen* other;
    PopupScreen* popup;
    LoadingScreenStub* loading;
};

TEST_F(MenuStack, ForwardSwitchShowsLoadingForTheRealTimeDelay) {
    home->SwitchNextMenu(other);
    EXPECT_TRUE(Log::contains("Switch"));
    EXPECT_FALSE(shown(home));
    EXPECT_TRUE(shown(loading));
    EXPECT_EQ(manager->TopStack.get(), other);
    EXPECT_EQ(other->getPreviousMenu(), home);
    world.engine().time().setTimeScale(0.0f);  // paused: the delay still runs out
    // Nine steps make 0.9 seconds, short of the delay; the two that follow bring it to 1.1 and
    // past it.
    world.step(9);
    EXPECT_FALSE(shown(other));
    world.step(2);
    EXPECT_TRUE(shown(other));
    EXPECT_FALSE(shown(loading));
    EXPECT_EQ(other->focus, std::vector<bool>{true});
    EXPECT_EQ(home->focus, std::vector<bool>{false});
}

TEST_F(MenuStack, SwitchToAClassNotListedChangesNothing) {
    // Covers two refusals: an empty list rejects home, and a list holding only popup rejects
    // other.
    other->LegalMenus = {};
    other->SwitchNextMenu(home);
    home->LegalMenus = {popup};
    home->SwitchNextMenu(other);
    EXPECT_TRUE(shown(home));
    EXPECT_FALSE(shown(loading));
    EXPECT_EQ(manager->TopStack.get(), home);
    EXPECT_FALSE(Log::contains("Switch"));
}

TEST_F(MenuStack, LegalMenusMatchByClassNotByObject) {
    // The twin hangs under the same root as the fixture's screens. It is not in home's list
    // itself, but other, which has the same class, is.
    OtherScreen& twin = screen<OtherScreen>("Twin", home->sceneObject().transform().parent()->sceneObject());
    twin.Deactivate();
    home->SwitchNextMenu(&twin);
    world.stepSeconds(1.2);
    EXPECT_TRUE(shown(&twin));
}

TEST_F(MenuStack, SubMenuKeepsCurrentScreenUpButTakesItsFocus) {
    home->SwitchNextMenu(popup);
    world.stepSeconds(1.2);
    // Home would be hidden on a switch to other; it stays up here because popup is in SubMenus.
    EXPECT_TRUE(shown(home));
    EXPECT_TRUE(shown(popup));
    EXPECT_EQ(home->focus, std::vector<bool>{false});
}

TEST_F(MenuStack, BackSwitchFollowsThePreviousLinks) {
    home->SwitchNextMenu(other);
    world.stepSeconds(1.2);
    // The fixture lists no legal menus for other, so the way back rests on the previous link that
    // the forward switch set.
    EXPECT_TRUE(manager->SwitchPreviousMenu(other));
    world.stepSeconds(1.2);
    EXPECT_TRUE(shown(home));
    EXPECT_FALSE(shown(other));
    EXPECT_EQ(manager->TopStack.get(), home);
}

TEST_F(MenuStack, BackSwitchFromAScreenNotOnTopChangesNothing) {
    home->SwitchNextMenu(other);
    world.stepSeconds(1.2);
    // A previous link alone is not enough: popup now has one, but other is on top.
    popup->setPreviousMenu(home);
    EXPECT_FALSE(manager->SwitchPreviousMenu(popup));
    EXPECT_FALSE(manager->SwitchPreviousMenu(home));  // no predecessor
    EXPECT_EQ(manager->TopStack.get(), other);
}

TEST_F(MenuStack, BackKeyGoesBackOnScreensWithTheBaseStep) {
    home->SwitchNextMenu(other);
    world.stepSeconds(1.2);
    world.engine().input().setKey(Key::Escape, true);
    world.step();
    // Released after one step so the key is not still down while the switch runs.
    world.engine().input().setKey(Key::Escape, false);
    world.stepSeconds(1.2);
    EXPECT_TRUE(shown(home));
}

TEST_F(MenuStack, LoadByIndexKeepsLoadingScreen1Point7SecondsLongerThanByName) {
    world.engine().scenes().add("Level", [](Scene& s) { s.createObject("Ground"); });
    // Counts the steps until the loading screen goes away, giving up at 1000 so that a screen that
    // stays up cannot hang the test. The step before the loop is uncounted in both runs and so
    // drops out of their difference.
    auto timeLoadingShown = [&](auto start) {
        start();
        int frames = 0;
        world.step();
        while (shown(loading) && frames < 1000) {
            world.step();
            ++frames;
        }
        return frames;
    };
    const int byName = timeLoadingShown([&] { manager->LoadScene(std::string("Level")); });
    const int byIndex = timeLoadingShown([&] { manager->LoadScene(0); });
    // 17 steps of 0.1 seconds are the 1.7 seconds; subtracting cancels the waiting that both ways
    // of loading share.
    EXPECT_EQ(byIndex - byName, 17);
}

}  // namespace
