#pragma once

#include <span>

#include "game/content/ShopPictures.h"

/// The weapon shop's tabs; the numbers are the shop's `SelectionState` and what Play hands to the level.
enum class ShopTab { Primary = 1, Secondary = 2, Grenade = 3 };

/// One row of the weapon catalogue: what the shop sells it as and how it fights in a level.
struct Weapon {
    /// A name for objects and logs ("Bow"); the shop's card and buy button are named after it.
    const char* id;
    /// The hunter's weapon slot (0 bow, 1 crossbow, 2 machine gun, 3 spinning-barrel gun), or kNoSlot for
    /// shop items the hunter does not carry as a weapon.
    int slot;
    /// The name the shop prints ("HUNTING BOW").
    const char* name;
    ShopPicture picture;
    ShopTab tab;
    /// Position within its tab; the profile's ownership and equip flags use the same index. [0-3]
    int index;
    /// Coins a purchase costs.
    int price;
    /// Grenades one purchase adds; 0 for weapons.
    int packSize;
    /// Hit points one arrow, bullet or grenade blast takes.
    float damage;
    /// Shots (or throws) a second at most.
    float rate;
    /// Rounds a full magazine holds, and rounds in reserve when a level starts.
    int magazine;
    int reserve;
    /// Metres a shot reaches (a grenade: its blast radius).
    float range;
};

/// The weapon catalogue.
namespace Weapons {

/// The slot value of an item the hunter does not carry.
inline constexpr int kNoSlot = -1;

/// Every item, tab by tab in index order.
std::span<const Weapon> all();
/// The items of `tab`, in index order.
std::span<const Weapon> inTab(ShopTab tab);
/// Item `index` of `tab`, or null when the tab has no such item.
const Weapon* find(ShopTab tab, int index);
/// The weapon the hunter carries in `slot` (0-3); an empty row (no damage, no magazine) for another slot.
const Weapon& inSlot(int slot);

}  // namespace Weapons
