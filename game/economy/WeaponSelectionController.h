#pragma once

#include <array>
#include <span>

#include "engine/core/Ref.h"
#include "game/menus/IMenuController.h"

namespace ww {
class SceneObject;
class Text;
}  // namespace ww
enum class ShopTab;

/// The weapon shop: three tabs (1 primary: SMG, AK47, M4, Sniper; 2 secondary: Pistol, Shotgun; 3 grenade
/// packs of 5 and 10) whose items are bought with Coins, primary and secondary weapons equipped, and Play,
/// which hands the open tab to the level through the settings-store key "CurrentWeapon". Ownership, equip
/// flags and the displayed item of each tab live in DataCentre; prices and pack sizes in the weapon
/// catalogue. Every showing opens on the secondary
/// tab with the pistol. Replaces the base per-frame step, so the back key does nothing here.
class WeaponSelectionController : public IMenuController {
public:
    /// The settings-store key Play writes and the level's loadout reads.
    static constexpr const char* kCurrentWeaponKey = "CurrentWeapon";

    /// The open tab: 1 primary, 2 secondary, 3 grenade.
    int SelectionState = 2;
    /// Index of the item whose purchase awaits confirmation, per tab.
    int NewWeaponPrimaryID = 0;
    int NewWeaponSecondaryID = 0;
    int NewWeaponGrenadeID = 0;

    /// The eight display objects; exactly one is shown after any item choice.
    ww::Ref<ww::SceneObject> SMG_Gun, AK47_Gun, M4_Gun, Sniper_Gun;
    ww::Ref<ww::SceneObject> pistol, Shot_Gun;
    ww::Ref<ww::SceneObject> Grenade_Packof5, Grenade_Packof10;
    /// One buy button per item, in index order; each calls its tab's buy operation with its index.
    std::array<ww::Ref<ww::SceneObject>, 4> buyPrimaryButtons;
    std::array<ww::Ref<ww::SceneObject>, 2> buySecondaryButtons;
    std::array<ww::Ref<ww::SceneObject>, 2> buyGrenadeButtons;
    ww::Ref<ww::SceneObject> playButton;
    /// The locked indicator.
    ww::Ref<ww::SceneObject> _lock;
    /// The price of the displayed locked weapon; shown and hidden with its object.
    ww::Ref<ww::Text> priceLabel;
    /// The price panel and the grenade counter panel with its text.
    ww::Ref<ww::SceneObject> WeaponPriceObject;
    ww::Ref<ww::SceneObject> TotalGrenadesObject;
    ww::Ref<ww::Text> totalGrenadeText;
    /// The cash balance.
    ww::Ref<ww::Text> totalCoins;
    /// The item list of each tab.
    ww::Ref<ww::SceneObject> primaryPanel, secondaryPanel, grenadePanel;
    /// The two images of each tab button: the open tab shows its unpressed one, the others their pressed.
    ww::Ref<ww::SceneObject> primaryPressed, primaryUnpressed;
    ww::Ref<ww::SceneObject> secondaryPressed, secondaryUnpressed;
    ww::Ref<ww::SceneObject> grenadePressed, grenadeUnpressed;
    /// Purchase confirmation popups, the insufficient-cash popup and the panel for getting more cash.
    ww::Ref<ww::SceneObject> BuyPopUp_PrimaryWeapons, BuyPopUp_SecondaryWeapons, BuyPopUp_GrenadeWeapon;
    ww::Ref<ww::SceneObject> notEnoughCoinspopup;
    ww::Ref<ww::SceneObject> BuyCoinsWindow;

    /// Logs an error naming each part above that the scene left unset; the screen's builder calls it.
    void checkParts() const;
    /// Open a tab: its panel and unpressed image, then its first item.
    void PrimarySelection();
    void SecondarySelection();
    void GrenadeSelection();

    /// Display one item: set its tab's selection state in DataCentre and show only its display object.
    void SMG();
    void AK47();
    void M4();
    void Sniper();
    void Pistol();
    void Shotgun();
    void Grenade1();
    void Grenade2();

    /// Remember the item awaiting confirmation and show the tab's confirmation popup.
    void BuyPrimaryGun(int weaponPrimaryID);
    void BuySecondaryGun(int weaponSecondaryID);
    void BuyGrenadeWeapon(int weaponGrenadeID);
    /// Confirm the pending purchase: with too few Coins show notEnoughCoinspopup (the confirmation stays
    /// open, nothing changes); otherwise pay, unlock the weapon (or add 5 / 10 grenades, which last until
    /// the game closes), save and close the confirmation.
    void YesPrimaryWeapon();
    void YesSecondaryWeapon();
    void YesGrenadeWeapon();
    /// Close the tab's confirmation popup.
    void NoPrimaryWeapon();
    void NoSecondaryWeapon();
    void NoGrenadeWeapon();
    void OkayDontHaveEnoughCoins();
    void BuyCoins();
    void CloseBuyCoins();

    /// Equip one weapon of its tab (the others of the tab unequipped) and save. No ownership check.
    void Equip_SMG();
    void Equip_AK47();
    void Equip_M4();
    void Equip_Sniper();
    void Equip_Pistol();
    void Equip_Shotgun();
    /// Clear one equip flag, without saving.
    void UnEquip_SMG();
    void UnEquip_AK47();
    void UnEquip_M4();
    void UnEquip_Sniper();
    void Unequip_Pistol();
    void Unequip_Shotgun();

    /// Writes the open tab (SelectionState: 1, 2 or 3) to "CurrentWeapon". No save, no scene change.
    void PlayButtonFunction();

    /// Opens on the secondary tab and shows balance and grenades.
    void onEnable() override;
    /// The display check of the open tab, then balance and grenades.
    void onUpdate() override;

private:
    void openTab(int tab);
    void display(int& selectionState, int item, const ww::Ref<ww::SceneObject>& shown);
    void refreshTexts();
    void checkWeaponTab(ShopTab tab, int item, std::span<const int> owned,
                        std::span<const ww::Ref<ww::SceneObject>> buyButtons);
    void checkGrenadeTab(int item);
    /// Takes `price` from Coins; with too few shows notEnoughCoinspopup and returns false.
    bool pay(int price);
    void confirmWeapon(ShopTab tab, int item, std::span<int> owned,
                       std::span<const ww::Ref<ww::SceneObject>> buyButtons,
                       const ww::Ref<ww::SceneObject>& popup);
    static void equip(std::span<int> flags, int item);
};
