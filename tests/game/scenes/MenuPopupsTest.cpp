/*
 * Opens each listed popup over its menu screen and checks that a press at the centre of an active,
 * interactable button reaches it exactly when the button belongs to the popup. The fixture loads
 * the main menu, swaps the shown screen and opens the popup, stepping a frame between these
 * stages. The test then lays out the UI and hit-tests the buttons one by one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

struct PopupCase {
    const char* screen;
    const char* popup;
};
void PrintTo(const PopupCase& c, std::ostream* os) {
    *os << c.popup;
}

/// The menu scene as the game builds it, with one screen shown and one of its popups open.
class MenuPopup : public test::ProfileFixture, public ::testing::WithParamInterface<PopupCase> {
protected:
    MenuPopup() {
        startUi(world.engine());
        registerGameScenes(world.engine().scenes());
        world.engine().scenes().loadNow("MainMenu");
        world.step();
        // When the case's screen is MainMenu itself, this hides it and the next line shows it
        // again.
        findObject("Canvas/MainMenu")->setActive(false);
        findObject(screenPath())->setActive(true);
        world.step();
        findObject(popupPath())->setActive(true);
        world.step();
    }
    std::string screenPath() const { return std::string("Canvas/") + GetParam().screen; }
    std::string popupPath() const { return screenPath() + "/" + GetParam().popup; }
};

// The walk starts at the object itself, so an object counts as being under itself; a null object
// gives false.
bool under(const SceneObject* o, const SceneObject& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor)
            return true;
    return false;
}

TEST_P(MenuPopup, IsOpaqueAndOnlyItsOwnButtonsCanBePressed) {
    SceneObject* popup = findObject(popupPath());
    EXPECT_FLOAT_EQ(popup->findChild("Box")->getComponent<Image>()->color().a, 1.0f);
    UiSystem& ui = *UiSystem::find(world.engine());
    ui.layout();
    // Both counts must end above zero, or the loop could pass without having compared a popup
    // button or a covered one.
    int covered = 0, own = 0;
    for (Button* button : findObjectsOfType<Button>()) {
        SceneObject& o = button->sceneObject();
        if (!o.activeInHierarchy() || !button->interactable())
            continue;
        const glm::vec2 centre = o.getComponent<RectTransform>()->rect().center();
        // The object hit is first mapped to its press target, so the comparison is about which
        // button would take the press.
        const bool reached = ui.pressTargetOf(ui.hitTest(centre)) == button;
        const bool inside = under(&o, *popup);
        EXPECT_EQ(reached, inside) << o.path() << (inside ? " is covered in " : " can be pressed under ")
                                   << popupPath();
        ++(inside ? own : covered);
    }
    EXPECT_GT(own, 0);
    EXPECT_GT(covered, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Popups, MenuPopup,
    ::testing::Values(PopupCase{"MainMenu", "ExitPopUp"}, PopupCase{"WeaponShop", "BuyPrimary"},
                      PopupCase{"WeaponShop", "BuySecondary"}, PopupCase{"WeaponShop", "BuyGrenades"},
                      PopupCase{"WeaponShop", "NotEnoughCoins"}, PopupCase{"WeaponShop", "BuyCoins"},
                      PopupCase{"DailyReward", "RewardPopup"}));

}  // namespace
