#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class AudioSource;
class Routine;
class Text;
}  // namespace ww
class HUDMenuController;

/// The hunter's weapon slots: which weapon objects exist (`Weapons`, one per slot in slot order: bow,
/// crossbow, machine gun, spinning-barrel gun), which are owned, the reserve of each, the grenades, and
/// the switching between them. Cycles with the "CycleWeapons" axis and button, at most once per
/// `selectInterval`; hides the carried weapon while the body climbs (`hideweapons`); writes the
/// ammunition and grenade read-outs and shows or hides the crosshair for the current weapon.
class weaponselector : public ww::Component {
public:
    /// Current slot.
    int currentWeapon = 0;
    /// One weapon object per slot. [Limit: at least four]
    std::vector<ww::Ref<ww::SceneObject>> Weapons;
    /// Owned flag per slot.
    std::vector<bool> HaveWeapons;
    /// Reserve rounds per slot; -1 shows no reserve. Made by the first weapon that starts.
    std::vector<int> WeaponsAmmo;
    /// Grenades carried.
    int grenade = 0;
    /// Game time of the last grenade throw, seconds.
    float lastGrenade = 0.0f;
    /// Minimum seconds between two slot changes.
    float selectInterval = 2.0f;
    /// Game time after which the next change is allowed, seconds.
    float nextselect = 2.0f;
    /// Slot before the last change.
    int previousWeapon = 0;
    /// Played on every change, through `switchSource`.
    ww::AudioClipPtr switchsound;
    ww::Ref<ww::AudioSource> switchSource;
    /// Cleared while a weapon reloads.
    bool canswitch = true;
    /// Set by the body while it climbs: the carried weapon is put away.
    bool hideweapons = false;
    /// The last value of `hideweapons` that a hide or unhide routine finished with.
    bool oldhideweapons = false;
    /// The in-level HUD, looked up again every frame until found; its read-outs and crosshair are taken.
    ww::Ref<HUDMenuController> hudMenuController;
    /// The HUD's ammunition and grenade read-outs and crosshair; each may be null.
    ww::Ref<ww::Text> ammotext, grenadetext;
    ww::Ref<ww::SceneObject> AIM;
    /// Magazine count of the current weapon, written by that weapon every frame.
    int currentammo = 10;

    /// Puts the previous slot's weapon away and takes out slot `index` (a routine of 0.5 s).
    ww::Routine selectWeapon(int index);
    /// Puts slot `index` away (0.15 s).
    ww::Routine hidecurrentWeapon(int index);
    /// Takes slot `index` out again (0.15 s).
    ww::Routine unhidecurrentWeapon(int index);
    /// Adds `amountAmmo` to slot `weaponNumber`'s reserve; the current weapon hears "pickAmmo".
    void PickAmmo(int weaponNumber, int amountAmmo);
    /// Makes the reserve list (one 0 per slot) if it is empty, then adds `amountAmmo` to the current slot.
    void InitCurrentWeaponAmmo(int amountAmmo);
    /// Sets the current slot's reserve.
    void UpdateCurrentWeaponAmmo(int amountAmmo);
    /// Shows or hides the crosshair.
    void showAIM(bool show);
    /// The owned slot after / before `from`, or 0 when there is none.
    int nextSlot(int from) const;
    int previousSlot(int from) const;

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

private:
    void findHud();
    void writeReadouts();
    void trySwitch();
    bool owned(int slot) const;
    ww::SceneObject* weapon(int slot) const;
};
