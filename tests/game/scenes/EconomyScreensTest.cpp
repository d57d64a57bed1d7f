/*
 * Builds the weapon shop, daily reward, cash store and bird selection screens under a test canvas,
 * presses their widgets by path and checks the result. The fixture loads the profile into
 * DataCentre, whose shared values the screens show and change, so tests set coins, unlocks or the
 * forest before opening a screen. After a press, most checks of labels and buttons first step the
 * world a frame so that the screen can catch up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiAutomation.h"
#include "game/economy/BirdSelectionController.h"
#include "game/economy/CashStoreScript.h"
#include "game/economy/DailyRewardScript.h"
#include "game/economy/WeaponSelectionController.h"
#include "game/menus/MenuManager.h"
#include "game/scenes/EconomyScreens.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

/// A menu root as the menu scene makes it: a canvas with the menu manager, and a screen to come back to.
class EconomyScreens : public test::ProfileFixture {
protected:
    EconomyScreens() {
        DataCentre::Load();
        startUi(world.engine());
        root = &world.make("Canvas");
        root->addComponent<Canvas>();
        root->addComponent<RectTransform>().stretch();
        menus = &root->addComponent<MenuManager>();
        // Short enough that the 0.3 seconds stepped after pressing Back outlast it.
        menus->SwitchMenuDelay = 0.1f;
        // Starts hidden, so finding it active later shows that Back brought it up.
        SceneObject& before = world.make("Before", root);
        before.addComponent<RectTransform>().stretch();
        previous = &before.addComponent<IMenuController>();
        before.setActive(false);
    }
    /// Shows `screen` as the top screen, entered from `previous`, and lets it run a frame.
    void open(IMenuController& screen) {
        // The back link and the top of the stack are set by hand because no menu navigation leads
        // to the screen in these tests.
        screen.setPreviousMenu(previous);
        menus->TopStack = &screen;
        screen.Activate();
        world.step();
    }
    // `path` is relative to the canvas. ASSERT_TRUE returns only from this helper, so after a
    // failed press the calling test still runs on to its own checks.
    void press(const std::string& path) {
        std::string why;
        ASSERT_TRUE(pressWidget("Canvas/" + path, why)) << path << ": " << why;
    }

    SceneObject* root;
    MenuManager* menus;
    IMenuController* previous;
};

/// A screen's builder, by the screen's name.
struct ScreenCase {
    // Must equal the name of the screen's scene object, since widget paths are put together from
    // it; it also names the test case.
    const char* name;
    std::function<IMenuController&(Scene&, SceneObject&)> build;
};
// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

// Each lambda returns its screen as the IMenuController base, which lets screens of different
// types share one table and one test.
const ScreenCase kScreens[] = {
    {"WeaponShop",
     [](Scene& s, SceneObject& root) -> IMenuController& { return buildWeaponShopScreen(s, root); }},
    {"DailyReward",
     [](Scene& s, SceneObject& root) -> IMenuController& { return buildDailyRewardScreen(s, root); }},
    {"CashStore",
     [](Scene& s, SceneObject& root) -> IMenuController& { return buildCashStoreScreen(s, root); }},
    {"BirdSelection",
     [](Scene& s, SceneObject& root) -> IMenuController& { return buildBirdSelectionScreen(s, root); }},
};

class EachScreen : public EconomyScreens, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(EachScreen, BuildsHiddenAndBackReturnsToThePreviousScreen) {
    IMenuController& screen = GetParam().build(world.scene(), *root);
    EXPECT_EQ(screen.sceneObject().name(), GetParam().name);
    EXPECT_FALSE(screen.sceneObject().activeSelf());

    DataCentre::Coins = 4321;
    DataCentre::Save();  // the daily reward loads the profile when it starts
    open(screen);
    EXPECT_EQ(widgetText(std::string("Canvas/") + GetParam().name + "/TopBar/Cash/Value"), "4321");
    press(std::string(GetParam().name) + "/BackButton");
    EXPECT_FALSE(screen.sceneObject().activeSelf());
    // The screen being left hides at once, but the previous one appears only after the menu
    // manager's switch delay.
    world.stepSeconds(0.3);
    EXPECT_TRUE(previous->sceneObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Screens, EachScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// Clears one single part and one array element, then expects exactly two reports, the second with
// its index. The log has to be free of such reports after building, or the final count would be
// off.
TEST_F(EconomyScreens, APartLeftUnsetIsReportedByItsName) {
    auto& shop = buildWeaponShopScreen(world.scene(), *root);
    EXPECT_FALSE(Log::contains("is not set")) << "the builder connects every part";
    shop.priceLabel.reset();
    shop.buyGrenadeButtons[1].reset();
    shop.checkParts();
    EXPECT_TRUE(Log::contains("Canvas/WeaponShop: part \"priceLabel\" is not set"));
    EXPECT_TRUE(Log::contains("part \"buyGrenadeButtons[1]\" is not set"));
    EXPECT_EQ(Log::count("is not set"), 2);
}

TEST_F(EconomyScreens, ShopTabsShowTheirPanelAndCardsShowTheirItem) {
    auto& shop = buildWeaponShopScreen(world.scene(), *root);
    open(shop);
    EXPECT_TRUE(shop.secondaryPanel->activeSelf());
    EXPECT_TRUE(shop.pistol->activeSelf());
    EXPECT_TRUE(root->findChild("WeaponShop/SecondaryItems/Pistol/Owned")->activeSelf())
        << "owned from the start";
    EXPECT_FALSE(root->findChild("WeaponShop/SecondaryItems/Shotgun/Owned")->activeSelf());
    press("WeaponShop/Tabs/PrimaryTab");
    // The primary tab is state 1; the shop opened on the secondary one.
    EXPECT_EQ(shop.SelectionState, 1);
    EXPECT_TRUE(shop.primaryPanel->activeSelf());
    EXPECT_FALSE(shop.secondaryPanel->activeSelf());
    EXPECT_FALSE(shop.grenadePanel->activeSelf());
    // The open tab shows its unpressed object, while the two closed tabs show their pressed ones.
    EXPECT_TRUE(shop.primaryUnpressed->activeSelf() && !shop.primaryPressed->activeSelf());
    EXPECT_TRUE(shop.secondaryPressed->activeSelf() && !shop.secondaryUnpressed->activeSelf());
    EXPECT_TRUE(shop.grenadePressed->activeSelf() && !shop.grenadeUnpressed->activeSelf());
    press("WeaponShop/PrimaryItems/SpinningGun");
    // The SpinningGun card is item 3 of the primary weapons, and the object displayed for it is
    // the one held in `Sniper_Gun`.
    EXPECT_EQ(DataCentre::PrimarySelectionState, 3);
    EXPECT_TRUE(shop.Sniper_Gun->activeSelf());
    EXPECT_FALSE(shop.SMG_Gun->activeSelf());
    // The price and the play button are checked after a frame. Play stays hidden because this gun
    // is not owned.
    world.step();
    EXPECT_EQ(shop.priceLabel->text(), "50000");
    EXPECT_FALSE(shop.playButton->activeSelf());
}

struct PurchaseCase {
    // Cash held before the purchase; the crossbow costs 10000.
    int coins;
    bool bought;
};
void PrintTo(const PurchaseCase& c, std::ostream* os) {
    *os << c.coins << " coins";
}
class ShopPurchase : public EconomyScreens, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(ShopPurchase, BuyingTheCrossbowTakesItsPriceOrSaysThereIsTooLittleCash) {
    auto& shop = buildWeaponShopScreen(world.scene(), *root);
    // Set in memory only and not saved here, which matters for the reload at the end of the test.
    DataCentre::Coins = GetParam().coins;
    open(shop);
    press("WeaponShop/Tabs/PrimaryTab");
    press("WeaponShop/PrimaryItems/Crossbow");
    world.step();
    // Opens the confirmation popup; coins are taken only once Yes is pressed there.
    press("WeaponShop/BuyCrossbow");
    EXPECT_TRUE(shop.BuyPopUp_PrimaryWeapons->activeSelf());
    press("WeaponShop/BuyPrimary/Box/YesButton");
    const bool bought = GetParam().bought;
    EXPECT_EQ(DataCentre::Coins, bought ? GetParam().coins - 10000 : GetParam().coins);
    EXPECT_EQ(DataCentre::UnlockPrimaryWeapon[1], bought ? 1 : 0);
    EXPECT_EQ(shop.notEnoughCoinspopup->activeSelf(), !bought);
    EXPECT_FALSE(shop.BuyPopUp_PrimaryWeapons->activeSelf()) << "one popup at a time";
    // Lets the screen refresh, so that Play and the card's Owned and Price marks reflect the
    // outcome.
    world.step();
    EXPECT_EQ(shop.playButton->activeSelf(), bought);
    EXPECT_EQ(root->findChild("WeaponShop/PrimaryItems/Crossbow/Owned")->activeSelf(), bought);
    EXPECT_EQ(root->findChild("WeaponShop/PrimaryItems/Crossbow/Price")->activeSelf(), !bought);
    // After a restart the purchase is kept, and a refused one changed nothing on disk.
    freshProcess();
    // Reads the profile back from disk, so the checks below see only what was saved.
    DataCentre::Load();
    // A refused purchase leaves the starting 1000 on disk, not the 9999 held in memory. A purchase
    // with 12500 leaves 2500.
    EXPECT_EQ(DataCentre::Coins, bought ? GetParam().coins - 10000 : 1000);
    EXPECT_EQ(DataCentre::UnlockPrimaryWeapon[1], bought ? 1 : 0);
}

// Exactly the price is enough and leaves 0; one coin less is refused.
INSTANTIATE_TEST_SUITE_P(Coins, ShopPurchase,
                         ::testing::Values(PurchaseCase{10000, true}, PurchaseCase{12500, true},
                                           PurchaseCase{9999, false}));

// Play hands over the open tab (not the item): the secondary tab it opens on, an owned primary, grenades.
class ShopPlay : public EconomyScreens, public ::testing::WithParamInterface<const char*> {};

// Presses Play with each tab open and reads the number left in the engine settings: 1 for primary,
// 2 for secondary, 3 for grenades. "SecondaryTab" matches neither branch, because the shop already
// opens there.
TEST_P(ShopPlay, HandsOverTheOpenTab) {
    auto& shop = buildWeaponShopScreen(world.scene(), *root);
    // Index 2 is the MachineGun, which must be owned for Play to be offered once it is picked.
    DataCentre::UnlockPrimaryWeapon[2] = 1;
    open(shop);
    const std::string tab = GetParam();
    if (tab == "PrimaryTab") {
        press("WeaponShop/Tabs/PrimaryTab");
        press("WeaponShop/PrimaryItems/MachineGun");
    } else if (tab == "GrenadeTab") {
        press("WeaponShop/Tabs/GrenadeTab");
    }
    world.step();
    press("WeaponShop/PlayButton");
    EXPECT_EQ(world.engine().settings().getInt(WeaponSelectionController::kCurrentWeaponKey),
              tab == "PrimaryTab"   ? 1
              : tab == "GrenadeTab" ? 3
                                    : 2);
}

INSTANTIATE_TEST_SUITE_P(Tabs, ShopPlay, ::testing::Values("PrimaryTab", "SecondaryTab", "GrenadeTab"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(EconomyScreens, DailyRewardClaimPaysAndItsPopupCloses) {
    // The test engine seeds the random numbers with 1, and the wall clock is pinned: the draw is known.
    WallClock::pin(1'700'000'000);
    auto& daily = buildDailyRewardScreen(world.scene(), *root);
    open(daily);
    press("DailyReward/Panel/RewardEnabled/ClaimButton");
    // The pin is not tied to the fixture, so it is released by hand before the checks, and a
    // failed press above does not skip this.
    WallClock::pin(std::nullopt);
    // The profile starts with 1000 coins and the known draw adds 400.
    EXPECT_EQ(DataCentre::Coins, 1000 + 400);
    EXPECT_EQ(daily.RewardText->text(), "$400");
    press("DailyReward/RewardPopup/Box/CollectButton");
    EXPECT_FALSE(daily.RewardPopup->activeSelf());
    // The panel changes from enabled to disabled by the next frame, so a second claim is no longer
    // on offer.
    world.step();
    EXPECT_TRUE(daily.RewardDisabled->activeSelf());
    EXPECT_FALSE(daily.RewardEnabled->activeSelf());
}

TEST_F(EconomyScreens, BirdSelectionShowsTheChosenForestCentredOnItsLastUnlockedBird) {
    auto& birds = buildBirdSelectionScreen(world.scene(), *root);
    // The forest number and its unlock flags are set before opening, so they are in place when the
    // screen activates.
    DataCentre::EnvID = 3;
    DataCentre::UnlockBirdEnvironment3 = {true, true, true, false};
    open(birds);
    EXPECT_FALSE(birds.AllBirdsEnv01->activeSelf());
    EXPECT_TRUE(birds.AllBirdsEnv03->activeSelf());
    auto* carousel = birds.AllBirdsEnv03->findChild("Window/Carousel")->getComponent<Carousel>();
    // The index counts from 0 while the bird names count from 1: the last unlocked flag is at
    // index 2, which is Bird3, and Bird4 is still locked.
    EXPECT_EQ(carousel->centreIndex(), 2);
    EXPECT_TRUE(root->findChild("BirdSelection/Birds03/Window/Carousel/Bird3/Unlocked")->activeSelf());
    EXPECT_TRUE(root->findChild("BirdSelection/Birds03/Window/Carousel/Bird4/Lock")->activeSelf());
}

}  // namespace
