#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
        menus->SwitchMenuDelay = 0.1f;
        SceneObject& before = world.make("Before", root);
        before.addComponent<RectTransform>().stretch();
        previous = &before.addComponent<IMenuController>();
        before.setActive(false);
    }
    /// Shows `screen` as the top screen, entered from `previous`, and lets it run a frame.
    void open(IMenuController& screen) {
        screen.setPreviousMenu(previous);
        menus->TopStack = &screen;
        screen.Activate();
        world.step();
    }
    void press(const std::string& path) {
        std::string why;
        ASSERT_TRUE(pressWidget("Canvas/" + path, why)) << path << ": " << why;
    }

    SceneObject* root;
    MenuManager* menus;
    IMenuController* previous;
};

template <class T>
bool set(const Ref<T>& part) {
    return part.get() != nullptr;
}

/// A screen's builder and whether each part its controller drives was set, by name.
struct ScreenCase {
    const char* name;
    std::function<IMenuController&(Scene&, SceneObject&, std::vector<std::pair<std::string, bool>>&)> build;
};
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<std::pair<std::string, bool>> shopParts(const WeaponSelectionController& s) {
    std::vector<std::pair<std::string, bool>> parts = {
        {"SMG_Gun", set(s.SMG_Gun)},
        {"AK47_Gun", set(s.AK47_Gun)},
        {"M4_Gun", set(s.M4_Gun)},
        {"Sniper_Gun", set(s.Sniper_Gun)},
        {"pistol", set(s.pistol)},
        {"Shot_Gun", set(s.Shot_Gun)},
        {"Grenade_Packof5", set(s.Grenade_Packof5)},
        {"Grenade_Packof10", set(s.Grenade_Packof10)},
        {"playButton", set(s.playButton)},
        {"_lock", set(s._lock)},
        {"priceLabel", set(s.priceLabel)},
        {"WeaponPriceObject", set(s.WeaponPriceObject)},
        {"TotalGrenadesObject", set(s.TotalGrenadesObject)},
        {"totalGrenadeText", set(s.totalGrenadeText)},
        {"totalCoins", set(s.totalCoins)},
        {"primaryPanel", set(s.primaryPanel)},
        {"secondaryPanel", set(s.secondaryPanel)},
        {"grenadePanel", set(s.grenadePanel)},
        {"primaryPressed", set(s.primaryPressed)},
        {"primaryUnpressed", set(s.primaryUnpressed)},
        {"secondaryPressed", set(s.secondaryPressed)},
        {"secondaryUnpressed", set(s.secondaryUnpressed)},
        {"grenadePressed", set(s.grenadePressed)},
        {"grenadeUnpressed", set(s.grenadeUnpressed)},
        {"BuyPopUp_PrimaryWeapons", set(s.BuyPopUp_PrimaryWeapons)},
        {"BuyPopUp_SecondaryWeapons", set(s.BuyPopUp_SecondaryWeapons)},
        {"BuyPopUp_GrenadeWeapon", set(s.BuyPopUp_GrenadeWeapon)},
        {"notEnoughCoinspopup", set(s.notEnoughCoinspopup)},
        {"BuyCoinsWindow", set(s.BuyCoinsWindow)},
    };
    for (size_t i = 0; i < s.buyPrimaryButtons.size(); ++i)
        parts.emplace_back("buyPrimaryButtons[" + std::to_string(i) + "]", set(s.buyPrimaryButtons[i]));
    for (size_t i = 0; i < 2; ++i) {
        parts.emplace_back("buySecondaryButtons[" + std::to_string(i) + "]", set(s.buySecondaryButtons[i]));
        parts.emplace_back("buyGrenadeButtons[" + std::to_string(i) + "]", set(s.buyGrenadeButtons[i]));
    }
    return parts;
}

const ScreenCase kScreens[] = {
    {"WeaponShop",
     [](Scene& scene, SceneObject& root, auto& parts) -> IMenuController& {
         auto& shop = buildWeaponShopScreen(scene, root);
         parts = shopParts(shop);
         return shop;
     }},
    {"DailyReward",
     [](Scene& scene, SceneObject& root, auto& parts) -> IMenuController& {
         auto& d = buildDailyRewardScreen(scene, root);
         parts = {{"RewardHoursText", set(d.RewardHoursText)},   {"RewardMintsText", set(d.RewardMintsText)},
                  {"RewardSecondText", set(d.RewardSecondText)}, {"RewardEnabled", set(d.RewardEnabled)},
                  {"RewardDisabled", set(d.RewardDisabled)},     {"GetRewardText", set(d.GetRewardText)},
                  {"RewardPopup", set(d.RewardPopup)},           {"RewardText", set(d.RewardText)},
                  {"TotalCoinsText", set(d.TotalCoinsText)},     {"TotalScoreText", set(d.TotalScoreText)}};
         return d;
     }},
    {"CashStore",
     [](Scene& scene, SceneObject& root, auto& parts) -> IMenuController& {
         auto& c = buildCashStoreScreen(scene, root);
         parts = {{"TotalCoinsText", set(c.TotalCoinsText)}, {"TotalScoreText", set(c.TotalScoreText)}};
         return c;
     }},
    {"BirdSelection",
     [](Scene& scene, SceneObject& root, auto& parts) -> IMenuController& {
         auto& b = buildBirdSelectionScreen(scene, root);
         parts = {{"AllBirdsEnv01", set(b.AllBirdsEnv01)},
                  {"AllBirdsEnv02", set(b.AllBirdsEnv02)},
                  {"AllBirdsEnv03", set(b.AllBirdsEnv03)},
                  {"backButtonEnabled", set(b.backButtonEnabled)},
                  {"backButtonDisbaled", set(b.backButtonDisbaled)},
                  {"TotalCoinsText", set(b.TotalCoinsText)},
                  {"TotalScoreText", set(b.TotalScoreText)}};
         return b;
     }},
};

class EachScreen : public EconomyScreens, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(EachScreen, BuildsHiddenWithEveryPartSetAndBackReturnsToThePreviousScreen) {
    std::vector<std::pair<std::string, bool>> parts;
    IMenuController& screen = GetParam().build(world.scene(), *root, parts);
    EXPECT_EQ(screen.sceneObject().name(), GetParam().name);
    EXPECT_FALSE(screen.sceneObject().activeSelf());
    for (const auto& [name, isSet] : parts)
        EXPECT_TRUE(isSet) << name;

    DataCentre::Coins = 4321;
    DataCentre::Save();  // the daily reward loads the profile when it starts
    open(screen);
    EXPECT_EQ(widgetText(std::string("Canvas/") + GetParam().name + "/TopBar/Cash/Value"), "4321");
    press(std::string(GetParam().name) + "/BackButton");
    EXPECT_FALSE(screen.sceneObject().activeSelf());
    world.stepSeconds(0.3);
    EXPECT_TRUE(previous->sceneObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Screens, EachScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EconomyScreens, ShopTabsShowTheirPanelAndCardsShowTheirItem) {
    auto& shop = buildWeaponShopScreen(world.scene(), *root);
    open(shop);
    EXPECT_TRUE(shop.secondaryPanel->activeSelf());
    EXPECT_TRUE(shop.pistol->activeSelf());
    press("WeaponShop/Tabs/PrimaryTab");
    EXPECT_EQ(shop.SelectionState, 1);
    EXPECT_TRUE(shop.primaryPanel->activeSelf());
    EXPECT_FALSE(shop.secondaryPanel->activeSelf());
    EXPECT_TRUE(shop.primaryUnpressed->activeSelf());
    press("WeaponShop/PrimaryItems/SpinningGun");
    EXPECT_EQ(DataCentre::PrimarySelectionState, 3);
    EXPECT_TRUE(shop.Sniper_Gun->activeSelf());
    EXPECT_FALSE(shop.SMG_Gun->activeSelf());
    world.step();
    EXPECT_EQ(shop.priceLabel->text(), "50000");
    EXPECT_FALSE(shop.playButton->activeSelf());
}

struct PurchaseCase {
    int coins;
    bool bought;
};
void PrintTo(const PurchaseCase& c, std::ostream* os) {
    *os << c.coins << " coins";
}
class ShopPurchase : public EconomyScreens, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(ShopPurchase, BuyingTheCrossbowTakesItsPriceOrSaysThereIsTooLittleCash) {
    auto& shop = buildWeaponShopScreen(world.scene(), *root);
    DataCentre::Coins = GetParam().coins;
    open(shop);
    press("WeaponShop/Tabs/PrimaryTab");
    press("WeaponShop/PrimaryItems/Crossbow");
    world.step();
    press("WeaponShop/BuyCrossbow");
    EXPECT_TRUE(shop.BuyPopUp_PrimaryWeapons->activeSelf());
    press("WeaponShop/BuyPrimary/Box/YesButton");
    const bool bought = GetParam().bought;
    EXPECT_EQ(DataCentre::Coins, bought ? GetParam().coins - 10000 : GetParam().coins);
    EXPECT_EQ(DataCentre::UnlockPrimaryWeapon[1], bought ? 1 : 0);
    EXPECT_EQ(shop.notEnoughCoinspopup->activeSelf(), !bought);
    EXPECT_EQ(shop.BuyPopUp_PrimaryWeapons->activeSelf(), !bought);
    world.step();
    EXPECT_EQ(shop.playButton->activeSelf(), bought);
}

INSTANTIATE_TEST_SUITE_P(Coins, ShopPurchase,
                         ::testing::Values(PurchaseCase{10000, true}, PurchaseCase{12500, true},
                                           PurchaseCase{9999, false}));

TEST_F(EconomyScreens, ShopPlayOnTheGrenadeTabHandsOverTheTab) {
    auto& shop = buildWeaponShopScreen(world.scene(), *root);
    open(shop);
    press("WeaponShop/Tabs/GrenadeTab");
    world.step();
    press("WeaponShop/PlayButton");
    EXPECT_EQ(world.engine().settings().getInt(WeaponSelectionController::kCurrentWeaponKey), 3);
}

TEST_F(EconomyScreens, DailyRewardClaimPaysAndItsPopupCloses) {
    auto& daily = buildDailyRewardScreen(world.scene(), *root);
    open(daily);
    press("DailyReward/Panel/RewardEnabled/ClaimButton");
    EXPECT_GE(DataCentre::Coins, 1200);
    EXPECT_EQ(daily.RewardText->text(), "$" + std::to_string(DataCentre::Coins - 1000));
    press("DailyReward/RewardPopup/Box/CollectButton");
    EXPECT_FALSE(daily.RewardPopup->activeSelf());
    world.step();
    EXPECT_TRUE(daily.RewardDisabled->activeSelf());
    EXPECT_FALSE(daily.RewardEnabled->activeSelf());
}

TEST_F(EconomyScreens, BirdSelectionShowsTheChosenForestCentredOnItsLastUnlockedBird) {
    auto& birds = buildBirdSelectionScreen(world.scene(), *root);
    DataCentre::EnvID = 3;
    DataCentre::UnlockBirdEnvironment3 = {true, true, true, false};
    open(birds);
    EXPECT_FALSE(birds.AllBirdsEnv01->activeSelf());
    EXPECT_TRUE(birds.AllBirdsEnv03->activeSelf());
    auto* carousel = birds.AllBirdsEnv03->findChild("Window/Carousel")->getComponent<Carousel>();
    EXPECT_EQ(carousel->centreIndex(), 2);
    EXPECT_TRUE(root->findChild("BirdSelection/Birds03/Window/Carousel/Bird3/Unlocked")->activeSelf());
    EXPECT_TRUE(root->findChild("BirdSelection/Birds03/Window/Carousel/Bird4/Lock")->activeSelf());
}

}  // namespace
