/*
 * Runs the weapon shop: three tabs, one selected item in each, and a buy, confirm and pay
 * sequence. The tab and item buttons only record a selection in SelectionState and DataCentre and
 * switch the preview; onUpdate reads that selection every frame and sets the lock, price, play and
 * buy controls from it. A buy button stores an item id and opens a popup, whose Yes handler checks
 * the id, takes the coins, grants the item and saves. Equipping is separate and works on its own
 * flags in the profile.
 */
#include "game/economy/WeaponSelectionController.h"

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "game/content/Weapons.h"
#include "game/core/DataCentre.h"
#include "game/widgets/ScreenParts.h"

using screenparts::setNumber;
using screenparts::show;
using Buttons = std::span<const ww::Ref<ww::SceneObject>>;

namespace {
constexpr int kPrimaryTab = int(ShopTab::Primary);
constexpr int kSecondaryTab = int(ShopTab::Secondary);
constexpr int kGrenadeTab = int(ShopTab::Grenade);

// Sets every button in the list, not just the chosen one, so an earlier choice can't stay visible.
void showOnly(Buttons buttons, int shownIndex) {
    for (size_t i = 0; i < buttons.size(); ++i)
        show(buttons[i], int(i) == shownIndex);
}
void hideAll(Buttons buttons) {
    // No index equals -1, so no button matches.
    showOnly(buttons, -1);
}

// The sign is tested first, because a negative index cast to size_t would become a huge number.
bool inRange(int index, size_t size) {
    return index >= 0 && size_t(index) < size;
}
}  // namespace

void WeaponSelectionController::onEnable() {
    SelectionState = kSecondaryTab;
    // The shop opens on the pistol each time, whatever was selected before.
    SecondarySelection();
    refreshTexts();
}

void WeaponSelectionController::onUpdate() {
    switch (SelectionState) {
        case kPrimaryTab:
            checkWeaponTab(ShopTab::Primary, DataCentre::PrimarySelectionState,
                           DataCentre::UnlockPrimaryWeapon, buyPrimaryButtons);
            // checkWeaponTab sets only the buy buttons it is given, so the other weapon tab's
            // buttons are hidden here.
            hideAll(buySecondaryButtons);
            break;
        case kSecondaryTab:
            checkWeaponTab(ShopTab::Secondary, DataCentre::SecondarySelectionState,
                           DataCentre::UnlockedSecondaryWeapon, buySecondaryButtons);
            hideAll(buyPrimaryButtons);
            break;
        case kGrenadeTab:
            checkGrenadeTab(DataCentre::GrenadeSelectionState);
            break;
        default:
            break;
    }
    refreshTexts();
}

void WeaponSelectionController::refreshTexts() {
    setNumber(totalCoins, DataCentre::Coins);
    setNumber(totalGrenadeText, DataCentre::totalGrenades);
}

// Sets the shared controls for the selected weapon. An item that has no weapon or no owned flag
// leaves the lock, price and play controls as they were, but the grenade parts are hidden either
// way.
void WeaponSelectionController::checkWeaponTab(ShopTab tab, int item, std::span<const int> owned,
                                               Buttons buyButtons) {
    const Weapon* weapon = Weapons::find(tab, item);
    if (weapon && inRange(item, owned.size())) {
        // Only the value 1 means owned. With flags 1, 0, 0, 1 and item 2 selected, the weapon is
        // locked: its price and buy button 2 show and the play button is hidden.
        const bool locked = owned[size_t(item)] != 1;
        show(_lock, locked);
        show(playButton, !locked);
        show(priceLabel, locked);
        // The label is hidden for an owned weapon, so its number needs no update then.
        if (locked)
            setNumber(priceLabel, weapon->price);
        showOnly(buyButtons, locked ? item : -1);
        show(WeaponPriceObject, locked);
    }
    hideAll(buyGrenadeButtons);
    show(TotalGrenadesObject, false);
}

// Grenade packs have no owned flag or lock: the play button shows for either pack, and the
// selected pack's buy button is shown again every frame, so a pack can be bought repeatedly.
void WeaponSelectionController::checkGrenadeTab(int item) {
    if (inRange(item, buyGrenadeButtons.size())) {
        show(playButton, true);
        showOnly(buyGrenadeButtons, item);
    }
    hideAll(buyPrimaryButtons);
    hideAll(buySecondaryButtons);
    show(TotalGrenadesObject, true);
    show(WeaponPriceObject, false);
    show(_lock, false);
}

// Records the tab and shows its panel alone. It doesn't choose an item; the three callers do that
// straight afterwards.
void WeaponSelectionController::openTab(int tab) {
    SelectionState = tab;
    const std::array<const ww::Ref<ww::SceneObject>*, 3> panels = {&primaryPanel, &secondaryPanel,
                                                                   &grenadePanel};
    const std::array<const ww::Ref<ww::SceneObject>*, 3> pressed = {&primaryPressed, &secondaryPressed,
                                                                    &grenadePressed};
    const std::array<const ww::Ref<ww::SceneObject>*, 3> unpressed = {&primaryUnpressed, &secondaryUnpressed,
                                                                      &grenadeUnpressed};
    // The arrays are indexed by tab number minus one, so the ShopTab values must run from 1 to 3
    // in the order primary, secondary, grenade.
    for (int t = kPrimaryTab; t <= kGrenadeTab; ++t) {
        show(*panels[size_t(t - 1)], t == tab);
        show(*unpressed[size_t(t - 1)], t == tab);
        show(*pressed[size_t(t - 1)], t != tab);
    }
}

void WeaponSelectionController::PrimarySelection() {
    openTab(kPrimaryTab);
    // Opening a tab selects its first item, so the preview and the stored selection belong to the
    // tab on show.
    SMG();
}

void WeaponSelectionController::SecondarySelection() {
    openTab(kSecondaryTab);
    Pistol();
}

void WeaponSelectionController::GrenadeSelection() {
    openTab(kGrenadeTab);
    Grenade1();
}

// Stores the item in the selection variable passed in and makes its model the only one visible.
// The list covers all three tabs, so changing tab also removes the model left by the previous one.
void WeaponSelectionController::display(int& selectionState, int item,
                                        const ww::Ref<ww::SceneObject>& shown) {
    selectionState = item;
    for (const auto* object :
         {&SMG_Gun, &AK47_Gun, &M4_Gun, &Sniper_Gun, &pistol, &Shot_Gun, &Grenade_Packof5, &Grenade_Packof10})
        show(*object, object == &shown);
}

void WeaponSelectionController::SMG() {
    // The number is the weapon's place in the tab. The same number indexes the owned flags and the
    // buy buttons and is passed to Weapons::find, so the order must agree in all of them.
    display(DataCentre::PrimarySelectionState, 0, SMG_Gun);
}
void WeaponSelectionController::AK47() {
    display(DataCentre::PrimarySelectionState, 1, AK47_Gun);
}
void WeaponSelectionController::M4() {
    display(DataCentre::PrimarySelectionState, 2, M4_Gun);
}
void WeaponSelectionController::Sniper() {
    display(DataCentre::PrimarySelectionState, 3, Sniper_Gun);
}
void WeaponSelectionController::Pistol() {
    display(DataCentre::SecondarySelectionState, 0, pistol);
}
void WeaponSelectionController::Shotgun() {
    display(DataCentre::SecondarySelectionState, 1, Shot_Gun);
}
void WeaponSelectionController::Grenade1() {
    display(DataCentre::GrenadeSelectionState, 0, Grenade_Packof5);
}
void WeaponSelectionController::Grenade2() {
    display(DataCentre::GrenadeSelectionState, 1, Grenade_Packof10);
}

void WeaponSelectionController::BuyPrimaryGun(int weaponPrimaryID) {
    // The id is kept for YesPrimaryWeapon, which buys this weapon rather than whichever one is
    // selected by then.
    NewWeaponPrimaryID = weaponPrimaryID;
    show(BuyPopUp_PrimaryWeapons, true);
}

void WeaponSelectionController::BuySecondaryGun(int weaponSecondaryID) {
    NewWeaponSecondaryID = weaponSecondaryID;
    show(BuyPopUp_SecondaryWeapons, true);
}

void WeaponSelectionController::BuyGrenadeWeapon(int weaponGrenadeID) {
    NewWeaponGrenadeID = weaponGrenadeID;
    show(BuyPopUp_GrenadeWeapon, true);
}

// Takes the price from the balance, or opens the not-enough-coins popup and changes nothing. It
// doesn't save: the caller grants the item first, so one save covers both the coins and the
// purchase.
bool WeaponSelectionController::pay(int price) {
    // An exact balance is enough: 500 coins pay a price of 500 and leave 0.
    if (DataCentre::Coins < price) {
        show(notEnoughCoinspopup, true);
        return false;
    }
    DataCentre::Coins -= price;
    return true;
}

// The purchase shared by both weapon tabs. Every check comes before the grant, so a failed one
// leaves the owned flags and the profile untouched.
void WeaponSelectionController::confirmWeapon(ShopTab tab, int item, std::span<int> owned, Buttons buyButtons,
                                              const ww::Ref<ww::SceneObject>& popup) {
    const Weapon* weapon = Weapons::find(tab, item);
    // Tested before pay, so an unknown id costs no coins.
    if (!weapon || !inRange(item, owned.size())) {
        ww::Log::warning("WeaponSelectionController: no weapon {} to buy; buy buttons pass 0 to {}", item,
                         owned.size() - 1);
        return;
    }
    // The confirm popup stays open on this path, and the player returns to it after closing the
    // coins message.
    if (!pay(weapon->price))
        return;
    owned[size_t(item)] = 1;
    // These three calls show the purchase at once; onUpdate later reaches the same state from the
    // owned flag.
    show(buyButtons[size_t(item)], false);
    show(playButton, true);
    show(_lock, false);
    DataCentre::Save();
    show(popup, false);
}

void WeaponSelectionController::YesPrimaryWeapon() {
    confirmWeapon(ShopTab::Primary, NewWeaponPrimaryID, DataCentre::UnlockPrimaryWeapon, buyPrimaryButtons,
                  BuyPopUp_PrimaryWeapons);
}

void WeaponSelectionController::YesSecondaryWeapon() {
    confirmWeapon(ShopTab::Secondary, NewWeaponSecondaryID, DataCentre::UnlockedSecondaryWeapon,
                  buySecondaryButtons, BuyPopUp_SecondaryWeapons);
}

// Buys a pack as stock rather than as an unlock, so it adds to a total instead of setting an owned
// flag and doesn't go through confirmWeapon.
void WeaponSelectionController::YesGrenadeWeapon() {
    const int item = NewWeaponGrenadeID;
    const Weapon* pack = Weapons::find(ShopTab::Grenade, item);
    // The button list sets the upper limit, which also covers the index used to hide the button
    // below.
    if (!pack || !inRange(item, buyGrenadeButtons.size())) {
        ww::Log::warning("WeaponSelectionController: no grenade pack {} to buy; buy buttons pass 0 or 1",
                         item);
        return;
    }
    if (!pay(pack->price))
        return;
    // Adds to the stock: with 3 grenades left, a pack of 5 makes 8.
    DataCentre::totalGrenades += pack->packSize;
    show(buyGrenadeButtons[size_t(item)], false);
    DataCentre::Save();
    show(BuyPopUp_GrenadeWeapon, false);
}

// Closes the popup only; the stored id stays until the next buy button replaces it.
void WeaponSelectionController::NoPrimaryWeapon() {
    show(BuyPopUp_PrimaryWeapons, false);
}
void WeaponSelectionController::NoSecondaryWeapon() {
    show(BuyPopUp_SecondaryWeapons, false);
}
void WeaponSelectionController::NoGrenadeWeapon() {
    show(BuyPopUp_GrenadeWeapon, false);
}
void WeaponSelectionController::OkayDontHaveEnoughCoins() {
    show(notEnoughCoinspopup, false);
}
void WeaponSelectionController::BuyCoins() {
    show(BuyCoinsWindow, true);
}
void WeaponSelectionController::CloseBuyCoins() {
    show(BuyCoinsWindow, false);
}

// Leaves exactly one flag set when `item` is within the list: item 1 of four gives 0, 1, 0, 0. An
// item outside it would clear them all.
void WeaponSelectionController::equip(std::span<int> flags, int item) {
    for (size_t i = 0; i < flags.size(); ++i)
        flags[i] = int(i) == item ? 1 : 0;
    DataCentre::Save();
}

void WeaponSelectionController::Equip_SMG() {
    equip(DataCentre::PrimaryEquiped, 0);
}
void WeaponSelectionController::Equip_AK47() {
    equip(DataCentre::PrimaryEquiped, 1);
}
void WeaponSelectionController::Equip_M4() {
    equip(DataCentre::PrimaryEquiped, 2);
}
void WeaponSelectionController::Equip_Sniper() {
    equip(DataCentre::PrimaryEquiped, 3);
}
void WeaponSelectionController::Equip_Pistol() {
    // Secondary weapons have their own flags, so a primary and a secondary weapon can be equipped
    // together.
    equip(DataCentre::SecondaryEquiped, 0);
}
void WeaponSelectionController::Equip_Shotgun() {
    equip(DataCentre::SecondaryEquiped, 1);
}
void WeaponSelectionController::UnEquip_SMG() {
    DataCentre::PrimaryEquiped[0] = 0;
}
void WeaponSelectionController::UnEquip_AK47() {
    DataCentre::PrimaryEquiped[1] = 0;
}
void WeaponSelectionController::UnEquip_M4() {
    DataCentre::PrimaryEquiped[2] = 0;
}
void WeaponSelectionController::UnEquip_Sniper() {
    DataCentre::PrimaryEquiped[3] = 0;
}
void WeaponSelectionController::Unequip_Pistol() {
    DataCentre::SecondaryEquiped[0] = 0;
}
void WeaponSelectionController::Unequip_Shotgun() {
    DataCentre::SecondaryEquiped[1] = 0;
}

void WeaponSelectionController::PlayButtonFunction() {
    // Stores the number of the open tab, not the selected item; the item within the tab stays in
    // the DataCentre selection states.
    ww::Engine::current().settings().setInt(kCurrentWeaponKey, SelectionState);
}

void WeaponSelectionController::checkParts() const {
    // Each pair gives a part's name for the log and the part itself; a part added to the class is
    // checked only if it gets a pair here.
    screenparts::PartCheck (*this)("SMG_Gun", SMG_Gun)("AK47_Gun", AK47_Gun)("M4_Gun", M4_Gun)(
        "Sniper_Gun", Sniper_Gun)("pistol", pistol)("Shot_Gun", Shot_Gun)("Grenade_Packof5", Grenade_Packof5)(
        "Grenade_Packof10", Grenade_Packof10)("buyPrimaryButtons", buyPrimaryButtons)(
        "buySecondaryButtons", buySecondaryButtons)("buyGrenadeButtons", buyGrenadeButtons)(
        "playButton", playButton)("_lock", _lock)("priceLabel", priceLabel)(
        "WeaponPriceObject", WeaponPriceObject)("TotalGrenadesObject", TotalGrenadesObject)(
        "totalGrenadeText", totalGrenadeText)("totalCoins", totalCoins)("primaryPanel", primaryPanel)(
        "secondaryPanel", secondaryPanel)("grenadePanel", grenadePanel)("primaryPressed", primaryPressed)(
        "primaryUnpressed", primaryUnpressed)("secondaryPressed", secondaryPressed)(
        "secondaryUnpressed", secondaryUnpressed)("grenadePressed", grenadePressed)(
        "grenadeUnpressed", grenadeUnpressed)("BuyPopUp_PrimaryWeapons", BuyPopUp_PrimaryWeapons)(
        "BuyPopUp_SecondaryWeapons", BuyPopUp_SecondaryWeapons)(
        "BuyPopUp_GrenadeWeapon", BuyPopUp_GrenadeWeapon)("notEnoughCoinspopup", notEnoughCoinspopup)(
        "BuyCoinsWindow", BuyCoinsWindow);
}
