// The selector's routines are never cancelled by later ones: quick changes may overlap, and the last one
// to finish decides which weapon objects are active.

#include "game/player/weaponselector.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/menus/HUDMenuController.h"

using namespace ww;

namespace {

float now() {
    return float(Engine::current().time().time());
}

}  // namespace

void weaponselector::onCreate() {
    findHud();
    canswitch = true;
}

// Takes out the current slot each time the component is enabled. At the start both slots are 0, so
// the routine puts slot 0 away and then takes it out again.
void weaponselector::onEnable() {
    findHud();
    startRoutine(selectWeapon(currentWeapon));
}

void weaponselector::findHud() {
    if (hudMenuController)
        return;
    hudMenuController = HUDMenuController::shown();
    if (!hudMenuController)
        return;
    AIM = hudMenuController->AIM;
    ammotext = hudMenuController->ammoText;
    grenadetext = hudMenuController->grenadeText;
}

void weaponselector::onUpdate() {
    findHud();
    writeReadouts();
    trySwitch();
    // The flags differ from the moment the body changes hideweapons until a routine ends and
    // levels them.
    if (hideweapons != oldhideweapons)
        startRoutine(hideweapons ? hidecurrentWeapon(currentWeapon) : unhidecurrentWeapon(currentWeapon));
}

void weaponselector::writeReadouts() {
    if (ammotext) {
        // The reserve list stays empty until InitCurrentWeaponAmmo makes it, so the slot is
        // checked before it is read. A magazine of 10 with a reserve of 30 reads "10 / 30".
        const bool known = currentWeapon >= 0 && currentWeapon < int(WeaponsAmmo.size());
        if (!known || WeaponsAmmo[currentWeapon] == -1)
            ammotext->setText("");
        else
            ammotext->setText(std::to_string(currentammo) + " / " +
                              std::to_string(WeaponsAmmo[currentWeapon]));
    }
    if (grenadetext)
        grenadetext->setText(std::to_string(grenade));
}

void weaponselector::trySwitch() {
    if (now() <= nextselect || !canswitch)
        return;
    const VirtualInput& input = Engine::current().virtualInput();
    const float cycle = input.axis("CycleWeapons");
    int next;
    if (cycle > 0.0f || (input.buttonDown("CycleWeapons") && !hideweapons))
        next = nextSlot(currentWeapon);
    else if (cycle < 0.0f && !hideweapons)
        next = previousSlot(currentWeapon);
    else
        return;
    // The interval is charged even when the search comes back to the same slot, so a press with
    // nothing to change to also delays the next one.
    nextselect = now() + selectInterval;
    // Must be stored before currentWeapon is overwritten, because selectWeapon reads
    // previousWeapon to know which object to put away.
    previousWeapon = currentWeapon;
    currentWeapon = next;
    if (previousWeapon == currentWeapon)
        return;
    if (switchSource && switchsound)
        switchSource->playOneShot(switchsound, 1.0f);
    startRoutine(selectWeapon(currentWeapon));
}

// A slot beyond the end of HaveWeapons counts as not owned, so that list may be shorter than
// Weapons.
bool weaponselector::owned(int slot) const {
    return slot >= 0 && slot < int(HaveWeapons.size()) && HaveWeapons[slot];
}

// The search stops at the last slot, and the fallback to 0 does the wrapping. With slots 0 and 2
// of four owned, 0 leads to 2 and 2 leads back to 0.
int weaponselector::nextSlot(int from) const {
    for (int slot = from + 1; slot < int(Weapons.size()); ++slot)
        if (owned(slot))
            return slot;
    return 0;
}

// From slot 0 the search starts at the top. With slots 0 and 2 of four owned, it tries 3 and
// settles on 2.
int weaponselector::previousSlot(int from) const {
    const int start = from == 0 ? int(Weapons.size()) - 1 : from - 1;
    for (int slot = start; slot >= 0; --slot)
        if (owned(slot))
            return slot;
    return 0;
}

SceneObject* weaponselector::weapon(int slot) const {
    return slot >= 0 && slot < int(Weapons.size()) ? Weapons[slot].get() : nullptr;
}

// The slot to take out is fixed by the argument, while the one to put away is read from
// previousWeapon, again after the wait. The old object is deactivated before the new one is
// activated; the reverse order would leave nothing active when both are the same slot.
Routine weaponselector::selectWeapon(int index) {
    if (SceneObject* old = weapon(previousWeapon))
        sendMessage(*old, "doRetract");
    co_await waitSeconds(0.5f);
    if (SceneObject* old = weapon(previousWeapon))
        old->setActive(false);
    if (SceneObject* chosen = weapon(index)) {
        chosen->setActive(true);
        sendMessage(*chosen, "doNormal");
    }
}

Routine weaponselector::hidecurrentWeapon(int index) {
    if (SceneObject* w = weapon(index))
        sendMessage(*w, "doRetract");
    co_await waitSeconds(0.15f);
    if (SceneObject* w = weapon(index))
        w->setActive(false);
    oldhideweapons = hideweapons;
}

// Waits before acting, unlike the hide routine, which has to send "doRetract" while the weapon is
// still active. Here the object is activated first so that "doNormal" reaches an active weapon.
Routine weaponselector::unhidecurrentWeapon(int index) {
    co_await waitSeconds(0.15f);
    if (SceneObject* w = weapon(index)) {
        w->setActive(true);
        sendMessage(*w, "doNormal");
    }
    oldhideweapons = hideweapons;
}

void weaponselector::PickAmmo(int weaponNumber, int amountAmmo) {
    if (weaponNumber < 0 || weaponNumber >= int(WeaponsAmmo.size())) {
        Log::warning("weaponselector: PickAmmo for slot {} but the reserve list has {} slots; nothing added",
                     weaponNumber, WeaponsAmmo.size());
        return;
    }
    WeaponsAmmo[weaponNumber] += amountAmmo;
    // The weapon is sent the new total, not the amount added: 30 in reserve plus 10 picked up
    // sends 40. Other slots only have their count changed.
    if (weaponNumber == currentWeapon)
        if (SceneObject* w = weapon(currentWeapon))
            sendMessage(*w, "pickAmmo", WeaponsAmmo[weaponNumber], Receiver::Required);
}

// The list is sized once from Weapons, and later calls only add to it, so rounds already picked up
// for a slot are kept. currentWeapon must already be the calling weapon's slot, which trySwitch
// ensures by setting it before the routine activates the object.
void weaponselector::InitCurrentWeaponAmmo(int amountAmmo) {
    if (WeaponsAmmo.empty())
        WeaponsAmmo.assign(Weapons.size(), 0);
    if (currentWeapon >= 0 && currentWeapon < int(WeaponsAmmo.size()))
        WeaponsAmmo[currentWeapon] += amountAmmo;
}

// Replaces the count, where PickAmmo adds to it. Does nothing while the list is still empty.
void weaponselector::UpdateCurrentWeaponAmmo(int amountAmmo) {
    if (currentWeapon >= 0 && currentWeapon < int(WeaponsAmmo.size()))
        WeaponsAmmo[currentWeapon] = amountAmmo;
}

// A call made before findHud has found the HUD is dropped, not remembered.
void weaponselector::showAIM(bool show) {
    if (AIM)
        AIM->setActive(show);
}
