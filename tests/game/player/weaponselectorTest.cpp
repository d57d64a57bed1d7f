/*
 * Drives the fixture's weapon selector through the "CycleWeapons" axis and checks which slot
 * becomes current, how soon a further change is allowed and what the ammunition label reads. The
 * parameterised cases restart the selector on a chosen slot, hold the axis for one frame, then
 * look at the slot index, the switch sound and the active weapon objects.
 */
#include "engine/ui/Text.h"
#include "tests/game/player/HunterFixture.h"

using namespace ww;
using namespace ww::test;

namespace {

struct CycleCase {
    const char* name;
    // Indexed by slot, one flag for each of the four slots.
    std::vector<bool> owned;
    int from;
    float axis;  // +1 next, -1 previous
    // Equal to `from` when no other slot is owned; then no switch sound is expected either.
    int to;
};

class SelectorCycle : public HunterTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(SelectorCycle, GoesToTheNearestOwnedSlotOrSlotZero) {
    const CycleCase& c = GetParam();
    selector->HaveWeapons = c.owned;
    selector->currentWeapon = c.from;
    selector->setEnabled(false);  // start again on slot `from`, as a level does
    selector->setEnabled(true);
    selector->switchSource = *oneShots;
    selector->switchsound = testClip("switch");
    te.stepSeconds(2.1);  // past the first change's earliest time
    input().setAxis("CycleWeapons", c.axis);
    te.step(1);
    input().setAxis("CycleWeapons", 0.0f);
    EXPECT_EQ(selector->currentWeapon, c.to);
    EXPECT_EQ(sounds(*oneShots, selector->switchsound), c.from != c.to);
    // The index changes within one frame, but the weapon objects are checked only after the swap
    // has had time to finish.
    te.stepSeconds(0.6);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(selector->Weapons[slot]->activeSelf(), slot == c.to) << "slot " << slot;
}

// In the last case the search from 0 wraps to 3, passes it as unowned and stops at 2.
INSTANTIATE_TEST_SUITE_P(
    Player, SelectorCycle,
    ::testing::Values(CycleCase{"OnlyBowNext", {true, false, false, false}, 0, 1.0f, 0},
                      CycleCase{"OnlyBowPrevious", {true, false, false, false}, 0, -1.0f, 0},
                      CycleCase{"FromLastNextWrapsToZero", {true, true, false, false}, 3, 1.0f, 0},
                      CycleCase{"FromLastPreviousSkipsUnowned", {true, true, false, false}, 3, -1.0f, 1},
                      CycleCase{"FromZeroPreviousStartsAtTheLast", {true, false, true, false}, 0, -1.0f, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HunterTest, SelectorWaitsItsIntervalBetweenChanges) {
    selector->HaveWeapons = {true, true, true, true};
    te.stepSeconds(2.1);
    // The axis stays held: the first change comes at once, the second between 1.9 and 2.1 seconds
    // later.
    input().setAxis("CycleWeapons", 1.0f);
    te.stepSeconds(1.9);
    EXPECT_EQ(selector->currentWeapon, 1);
    te.stepSeconds(0.2);
    EXPECT_EQ(selector->currentWeapon, 2);
}

TEST_F(HunterTest, AmmunitionReadoutShowsMagazineAndReserveUnlessTheReserveIsHidden) {
    SceneObject& label = te.make("Ammo");
    selector->ammotext = label.addComponent<Text>();
    selector->InitCurrentWeaponAmmo(180);
    selector->currentammo = 20;
    te.step(1);
    EXPECT_EQ(selector->ammotext->text(), "20 / 180");
    // A reserve of -1 blanks the whole label, although the magazine still holds 20.
    selector->UpdateCurrentWeaponAmmo(-1);
    te.step(1);
    EXPECT_EQ(selector->ammotext->text(), "");
}

}  // namespace
