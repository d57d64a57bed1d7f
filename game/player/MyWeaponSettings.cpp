/*
 * Copies the saved purchases and starting slot into the weaponselector on the same object, and
 * does nothing without one.
 */
#include "game/player/MyWeaponSettings.h"

#include <algorithm>
#include <string>

#include "engine/scene/Engine.h"
#include "game/player/weaponselector.h"

using namespace ww;

void MyWeaponSettings::onCreate() {
    auto* selector = getComponent<weaponselector>();
    if (!selector)
        return;
    const SettingsStore& settings = Engine::current().settings();
    // Makes room for the four writes below; a longer list keeps its length and its further
    // entries.
    selector->HaveWeapons.resize(std::max<size_t>(selector->HaveWeapons.size(), 4));
    selector->HaveWeapons[0] = settings.getInt("GunPurchased1") == 0;
    for (int slot = 1; slot < 4; ++slot)
        selector->HaveWeapons[slot] = settings.getInt("GunPurchased" + std::to_string(slot + 1)) == 1;
    selector->currentWeapon = settings.getInt("CurrentWeapon");
}
