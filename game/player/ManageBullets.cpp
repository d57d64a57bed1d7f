/*
 * Turns the saved slot and upgrade level into a magazine size and writes it to that slot's weapon
 * on each enable; a rejected setting or a slot without a FirstPersonWeapon changes nothing.
 */
#include "game/player/ManageBullets.h"

#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"
#include "game/player/FirstPersonWeapon.h"
#include "game/player/weaponselector.h"

using namespace ww;

int ManageBullets::magazineFor(int slot, int level) {
    static constexpr std::array<int, 6> kRounds = {3, 5, 8, 10, 12, 15};
    if (slot < 0 || slot > 3 || level < 0 || level > 5)
        return -1;
    return slot == 0 ? 1 : kRounds[size_t(level)];
}

void ManageBullets::onEnable() {
    const SettingsStore& settings = Engine::current().settings();
    const int slot = settings.getInt("CurrentWeapon");
    // Slots count from 0 but the keys from 1: slot 2 at level 3 reads "Gun3Bullet" and gets 10
    // rounds.
    const int rounds = magazineFor(slot, settings.getInt("Gun" + std::to_string(slot + 1) + "Bullet"));
    const auto* selector = getComponent<weaponselector>();
    if (rounds < 0 || !selector || slot >= int(selector->Weapons.size()) || !selector->Weapons[slot])
        return;
    if (auto* weapon = selector->Weapons[slot]->getComponent<FirstPersonWeapon>())
        weapon->currentammo = rounds;
}
