#pragma once

#include <span>

struct Weapon;
enum class ShopTab;

/// What one tab of the weapon shop offers the bot, as the shop shows it: whether its PLAY button is up
/// (the item shown is owned, or the tab needs none) and the weapon playing from it hands the hunter.
struct ShopOffer {
    ShopTab tab;
    bool playShown = false;
    /// Null when the tab hands over no weapon of the catalogue.
    const Weapon* arms = nullptr;
};

/// The tab the bot plays from: among the weapon tabs whose PLAY is up, the one whose weapon hits hardest
/// (damage a shot times shots a second); the first such tab on a tie. The grenade tab is never chosen:
/// the bot throws no grenades, and what its PLAY hands over is no weapon the player picked or paid for.
/// Returns null when no weapon tab can be played.
const ShopOffer* chooseShopTab(std::span<const ShopOffer> offers);

/// The weapon a level started from `tab`'s PLAY hands the hunter: the catalogue's weapon in the hunter's
/// slot of the tab's number (the shop hands its open tab to the level), or null.
const Weapon* weaponHandedBy(ShopTab tab);
