/*
 * Checks which shop tab is chosen, given which tabs show PLAY and which weapon each one hands out.
 * The first test pins the weapon of each tab. The table then sets the three PLAY flags and
 * compares the chosen tab, with no choice at all as a valid result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/bot/ShopChoice.h"
#include "game/content/Weapons.h"

namespace {

ShopOffer offer(ShopTab tab, bool playShown) {
    // The weapon is looked up in the game's own data, so the choices below depend on its real
    // figures: 500 a second for the machine gun against 30 for the crossbow.
    return {tab, playShown, weaponHandedBy(tab)};
}

TEST(ShopChoice, EachTabHandsTheWeaponOfItsSlot) {
    ASSERT_NE(weaponHandedBy(ShopTab::Primary), nullptr);
    EXPECT_STREQ(weaponHandedBy(ShopTab::Primary)->name, "CROSSBOW");
    EXPECT_STREQ(weaponHandedBy(ShopTab::Secondary)->name, "MACHINE GUN");
    EXPECT_STREQ(weaponHandedBy(ShopTab::Grenade)->name, "SPINNING GUN");
}

struct ChoiceCase {
    const char* profile;
    bool primaryPlay, secondaryPlay, grenadePlay;
    int chosenTab;  // 0: none
};
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.profile;
}
class ShopTabChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ShopTabChoice, PlaysTheHardestHittingWeaponTabWithPlayUp) {
    const ChoiceCase& c = GetParam();
    const std::vector<ShopOffer> offers = {offer(ShopTab::Primary, c.primaryPlay),
                                           offer(ShopTab::Secondary, c.secondaryPlay),
                                           offer(ShopTab::Grenade, c.grenadePlay)};
    const ShopOffer* choice = chooseShopTab(offers);
    // The grenade offer carries a weapon and shows PLAY in every row, so getting no choice here
    // means that tab was passed over.
    if (c.chosenTab == 0) {
        EXPECT_EQ(choice, nullptr);
    } else {
        // The assert ends the test on null, as the next line reads through the pointer.
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(int(choice->tab), c.chosenTab);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, ShopTabChoice,
    ::testing::Values(ChoiceCase{"a new profile: only the pistol owned", false, true, true, 2},
                      // The machine gun's 50 x 10 a second beats the crossbow's 20 x 1.5.
                      ChoiceCase{"the bow bought as well", true, true, true, 2},
                      ChoiceCase{"only the primary tab playable", true, false, true, 1},
                      // The grenade tab's PLAY is always up, but it is no weapon of the player's.
                      ChoiceCase{"no weapon tab playable", false, false, true, 0}));

}  // namespace
