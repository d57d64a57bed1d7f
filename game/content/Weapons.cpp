// Prices and pack sizes are the shop's. Damage, magazine and reserve are the weapons' own start values:
// an arrow takes 20, a bullet 50; 20 rounds in a magazine and 200 in reserve, except the bow, which holds a
// single arrow. The level's loadout may refill the magazine by upgrade level. The bow and crossbow shoot
// as fast as their fire animation plays, so `rate` sets that animation's length.
#include "game/content/Weapons.h"

#include <array>

namespace {

using Weapons::kNoSlot;

constexpr std::array<Weapon, 8> kWeapons = {{
    {"Bow", 0, "HUNTING BOW", ShopPicture::Bow, ShopTab::Primary, 0, 2000, 0, 20.0f, 1.0f, 1, 200, 60.0f},
    {"Crossbow", 1, "CROSSBOW", ShopPicture::Crossbow, ShopTab::Primary, 1, 10000, 0, 20.0f, 1.5f, 20, 200,
     80.0f},
    {"MachineGun", 2, "MACHINE GUN", ShopPicture::MachineGun, ShopTab::Primary, 2, 25000, 0, 50.0f, 10.0f, 20,
     200, 100.0f},
    {"SpinningGun", 3, "SPINNING GUN", ShopPicture::SpinningGun, ShopTab::Primary, 3, 50000, 0, 50.0f, 20.0f,
     20, 200, 100.0f},
    {"Pistol", kNoSlot, "PISTOL", ShopPicture::Pistol, ShopTab::Secondary, 0, 0, 0, 35.0f, 3.0f, 12, 120,
     50.0f},
    {"Shotgun", kNoSlot, "SHOTGUN", ShopPicture::Shotgun, ShopTab::Secondary, 1, 30000, 0, 90.0f, 1.2f, 6, 48,
     30.0f},
    {"Grenades5", kNoSlot, "5 GRENADES", ShopPicture::GrenadePack5, ShopTab::Grenade, 0, 5000, 5, 100.0f,
     1.0f, 0, 0, 6.0f},
    {"Grenades10", kNoSlot, "10 GRENADES", ShopPicture::GrenadePack10, ShopTab::Grenade, 1, 10000, 10, 100.0f,
     1.0f, 0, 0, 6.0f},
}};

}  // namespace

namespace Weapons {

std::span<const Weapon> all() {
    return kWeapons;
}

std::span<const Weapon> inTab(ShopTab tab) {
    size_t first = 0;
    while (first < kWeapons.size() && kWeapons[first].tab != tab)
        ++first;
    size_t end = first;
    while (end < kWeapons.size() && kWeapons[end].tab == tab)
        ++end;
    return std::span<const Weapon>(kWeapons).subspan(first, end - first);
}

const Weapon* find(ShopTab tab, int index) {
    const auto items = inTab(tab);
    return index >= 0 && size_t(index) < items.size() ? &items[size_t(index)] : nullptr;
}

const Weapon& inSlot(int slot) {
    for (const Weapon& w : all())
        if (w.slot == slot)
            return w;
    static const Weapon none{};
    return none;
}

}  // namespace Weapons
