/*
 * Ranks the shop's offers by damage per second and matches tabs to catalogue slots; the chosen
 * offer points into the caller's span.
 */
#include "game/bot/ShopChoice.h"

#include "game/content/Weapons.h"

const ShopOffer* chooseShopTab(std::span<const ShopOffer> offers) {
    const ShopOffer* best = nullptr;
    float bestPunch = 0.0f;
    for (const ShopOffer& offer : offers) {
        if (offer.tab == ShopTab::Grenade || !offer.playShown || !offer.arms)
            continue;
        const float punch = offer.arms->damage * offer.arms->rate;
        // `!best` lets the first playable offer win even with zero punch.
        if (!best || punch > bestPunch) {
            best = &offer;
            bestPunch = punch;
        }
    }
    return best;
}

const Weapon* weaponHandedBy(ShopTab tab) {
    for (const Weapon& w : Weapons::all())
        if (w.slot == int(tab))
            return &w;
    return nullptr;
}
