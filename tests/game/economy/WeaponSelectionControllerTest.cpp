/*
 * Drives the weapon shop on a screen made of plain objects: it picks tabs and items, checks which
 * display, lock, price, buy and play parts are on, and then buys grenades and equips weapons. The
 * constructor loads the profile before the shop exists, and display checks run a frame after the
 * choice so that the parts are up to date. Ownership, coins, grenades and equipment are static
 * DataCentre fields, so reloading the profile shows which of them were saved.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "game/economy/WeaponSelectionController.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;
using Shop = WeaponSelectionController;

namespace {

/// A shop screen with every part it drives, as plain objects.
class WeaponShop : public test::ProfileFixture {
protected:
    WeaponShop() {
        DataCentre::Load();
        Engine::BuildBatch batch(world.engine());
        root = &world.make("Shop");
        shop = &root->addComponent<Shop>();
        // Each field gets an object of its own although they share a name, so the state of one
        // part says nothing about another.
        for (auto* object : {&shop->SMG_Gun,
                             &shop->AK47_Gun,
                             &shop->M4_Gun,
                             &shop->Sniper_Gun,
                             &shop->pistol,
                             &shop->Shot_Gun,
                             &shop->Grenade_Packof5,
                             &shop->Grenade_Packof10,
                             &shop->playButton,
                             &shop->_lock,
                             &shop->WeaponPriceObject,
                             &shop->TotalGrenadesObject,
                             &shop->primaryPanel,
                             &shop->secondaryPanel,
                             &shop->grenadePanel,
                             &shop->primaryPressed,
                             &shop->primaryUnpressed,
                             &shop->secondaryPressed,
                             &shop->secondaryUnpressed,
                             &shop->grenadePressed,
                             &shop->grenadeUnpressed,
                             &shop->BuyPopUp_PrimaryWeapons,
                             &shop->BuyPopUp_SecondaryWeapons,
                             &shop->BuyPopUp_GrenadeWeapon,
                             &shop->notEnoughCoinspopup,
                             &shop->BuyCoinsWindow})
            *object = &part("part");
        // Spans let one loop fill all three button lists whatever their lengths.
        for (auto list : {std::span<Ref<SceneObject>>(shop->buyPrimaryButtons),
                          std::span<Ref<SceneObject>>(shop->buySecondaryButtons),
                          std::span<Ref<SceneObject>>(shop->buyGrenadeButtons)})
            for (auto& button : list)
                button = &part("buy");
        shop->priceLabel = &part("price").addComponent<Text>();
        shop->totalCoins = &part("coins").addComponent<Text>();
        shop->totalGrenadeText = &part("grenades").addComponent<Text>();
        // Popups start closed, as in the scene.
        for (auto* popup : {&shop->BuyPopUp_PrimaryWeapons, &shop->BuyPopUp_SecondaryWeapons,
                            &shop->BuyPopUp_GrenadeWeapon, &shop->notEnoughCoinspopup, &shop->BuyCoinsWindow})
            (*popup)->setActive(false);
    }
    SceneObject& part(const char* name) { return world.make(name, root); }
    // Reads the object's own switch; the overload for texts asks the object that carries the text.
    static bool shown(const Ref<SceneObject>& object) { return object->activeSelf(); }
    static bool shown(const Ref<Text>& text) { return text->sceneObject().activeSelf(); }
    /// The buy buttons shown, as "P0", "S1", "G0" ... in order.
    std::string buyButtonsShown() const {
        std::string out;
        // Lists the buttons of all three tabs, not just the open one, so a button left on in
        // another tab shows up. The fourth primary button gives "P3".
        auto add = [&](char tab, std::span<const Ref<SceneObject>> buttons) {
            for (size_t i = 0; i < buttons.size(); ++i)
                if (shown(buttons[i]))
                    out += std::string(1, tab) + std::to_string(i);
        };
        add('P', shop->buyPrimaryButtons);
        add('S', shop->buySecondaryButtons);
        add('G', shop->buyGrenadeButtons);
        return out;
    }
    /// The display objects shown, by field name.
    std::string displaysShown() const {
        // The order here fixes the order in the result. Two displays on at once give two names
        // with a blank between, which matches no single expected name.
        std::string out;
        const std::pair<const char*, const Ref<SceneObject>*> displays[] = {
            {"SMG_Gun", &shop->SMG_Gun},
            {"AK47_Gun", &shop->AK47_Gun},
            {"M4_Gun", &shop->M4_Gun},
            {"Sniper_Gun", &shop->Sniper_Gun},
            {"pistol", &shop->pistol},
            {"Shot_Gun", &shop->Shot_Gun},
            {"Grenade_Packof5", &shop->Grenade_Packof5},
            {"Grenade_Packof10", &shop->Grenade_Packof10}};
        for (const auto& [name, object] : displays)
            if (shown(*object))
                out += (out.empty() ? "" : " ") + std::string(name);
        return out;
    }
    // Reading the balance throws away the profile in memory and loads the saved one, so unsaved
    // changes to any field are gone after this call.
    int savedCoins() {
        freshProcess();
        DataCentre::Load();
        return DataCentre::Coins;
    }

    SceneObject* root;
    Shop* shop;
};

// One choice in the shop and the full state expected after it.
struct DisplayCase {
    const char* name;
    std::function<void(Shop&)> choose;
    // An index into UnlockPrimaryWeapon.
    int ownedPrimary;  // -1: none bought
    const char* display;
    bool lock, play, weaponPrice, grenadeCounter;
    const char* price;  // nullptr: price label hidden
    const char* buyButtons;
};

void PrintTo(const DisplayCase& c, std::ostream* os) {
    *os << c.name;
}

class ShopDisplay : public WeaponShop, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(ShopDisplay, ShowsLockPriceBuyButtonAndPlayForTheDisplayedItem) {
    const DisplayCase& c = GetParam();
    // Ownership is set directly, before the choice, so no purchase is needed and the display
    // already finds the weapon owned.
    if (c.ownedPrimary >= 0)
        DataCentre::UnlockPrimaryWeapon[size_t(c.ownedPrimary)] = 1;
    c.choose(*shop);
    world.step();
    EXPECT_EQ(displaysShown(), c.display);
    EXPECT_EQ(shown(shop->_lock), c.lock);
    EXPECT_EQ(shown(shop->playButton), c.play);
    EXPECT_EQ(shown(shop->WeaponPriceObject), c.weaponPrice);
    EXPECT_EQ(shown(shop->TotalGrenadesObject), c.grenadeCounter);
    // A null price requires a hidden label, except in SelectionState 3, where the label is left
    // unchecked.
    if (c.price) {
        EXPECT_TRUE(shown(shop->priceLabel));
        EXPECT_EQ(shop->priceLabel->text(), c.price);
    } else if (shop->SelectionState != 3) {
        EXPECT_FALSE(shown(shop->priceLabel));
    }
    EXPECT_EQ(buyButtonsShown(), c.buyButtons);
}

// A locked weapon shows lock, price and its buy button but no play button; an owned one shows only
// play. Grenade packs have no lock, so play, the counter and the buy button are on together. The
// shotgun needs no tab call because the shop opens on the secondary tab, while PrimarySelection
// alone lands on the SMG.
const DisplayCase kDisplayCases[] = {
    {"OpensOnPistol", [](Shop&) {}, -1, "pistol", false, true, false, false, nullptr, ""},
    {"LockedSMG", [](Shop& s) { s.PrimarySelection(); }, -1, "SMG_Gun", true, false, true, false, "2000",
     "P0"},
    {"LockedSniper", [](Shop& s) { s.PrimarySelection(), s.Sniper(); }, -1, "Sniper_Gun", true, false, true,
     false, "50000", "P3"},
    {"OwnedAK47", [](Shop& s) { s.PrimarySelection(), s.AK47(); }, 1, "AK47_Gun", false, true, false, false,
     nullptr, ""},
    {"LockedShotgun", [](Shop& s) { s.Shotgun(); }, -1, "Shot_Gun", true, false, true, false, "30000", "S1"},
    {"PackOfTen", [](Shop& s) { s.GrenadeSelection(), s.Grenade2(); }, -1, "Grenade_Packof10", false, true,
     false, true, nullptr, "G1"},
};
INSTANTIATE_TEST_SUITE_P(Tabs, ShopDisplay, ::testing::ValuesIn(kDisplayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponShop, ReopeningReturnsToTheSecondaryTabWithThePistol) {
    shop->GrenadeSelection();
    // Switching the root off and on is what closing and reopening means here; the reset is
    // expected at once, without a frame in between.
    root->setActive(false);
    root->setActive(true);
    EXPECT_EQ(shop->SelectionState, 2);
    EXPECT_EQ(displaysShown(), "pistol");
    EXPECT_TRUE(shown(shop->secondaryPanel));
}

TEST_F(WeaponShop, GrenadePacksBuyAgainAndAreGoneAfterARestart) {
    // Enough for exactly three packs: each purchase takes 10000 coins and adds ten grenades, which
    // ends at 0 coins and 30 grenades.
    DataCentre::Coins = 30000;
    shop->GrenadeSelection();
    shop->Grenade2();
    for (int i = 0; i < 3; ++i) {
        // The buy button is settled in the frame, and it must be on again after each purchase,
        // unlike that of a weapon already owned.
        world.step();
        ASSERT_TRUE(shown(shop->buyGrenadeButtons[1])) << "purchase " << i;
        // Buying takes two calls: this one picks the pack, and the Yes call below confirms it and
        // leaves the popup closed.
        shop->BuyGrenadeWeapon(1);
        shop->YesGrenadeWeapon();
        EXPECT_FALSE(shown(shop->BuyPopUp_GrenadeWeapon));
    }
    EXPECT_EQ(DataCentre::totalGrenades, 30);
    world.step();
    EXPECT_EQ(shop->totalGrenadeText->text(), "30");
    EXPECT_EQ(shop->totalCoins->text(), "0");
    // Reloads the profile, which the next check relies on: the spent coins were saved, the grenade
    // count was not.
    EXPECT_EQ(savedCoins(), 0);
    EXPECT_EQ(DataCentre::totalGrenades, 0);
}

TEST_F(WeaponShop, EquipSavesAndUnequipDoesNot) {
    shop->Equip_M4();
    shop->Equip_Shotgun();
    shop->UnEquip_M4();
    // In memory the M4, index 2, is already off again.
    EXPECT_EQ(DataCentre::PrimaryEquiped, (std::array<int, 4>{0, 0, 0, 0}));
    // Called only for its reload. The saved profile still has the M4 equipped, since taking it off
    // was not written, and the shotgun at index 1.
    savedCoins();
    EXPECT_EQ(DataCentre::PrimaryEquiped, (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_EQ(DataCentre::SecondaryEquiped, (std::array<int, 2>{0, 1}));
}

}  // namespace
