/*
 * Turns the forest and weapon catalogues into one list of offers. The forests go first because the
 * weapon offers reuse their painted pictures as backdrops, so the first loop must finish before
 * the second begins.
 */
#include "game/content/HouseAds.h"

#include <string>

#include "game/content/ForestPainting.h"
#include "game/content/Forests.h"
#include "game/content/Weapons.h"
#include "game/widgets/Theme.h"

namespace {

/// What each forest's offer says, by EnvID - 1, and its shorter line for banners.
constexpr const char* kForestLines[][2] = {
    {"Stalk the red stag through the morning pines", "Red stags at first light"},
    {"Track the bull elk among the autumn birches", "Bull elk in the birches"},
    {"Face the grey wolf in the misty marsh at dusk", "Grey wolves at dusk"},
};

}  // namespace

std::vector<ww::HouseAd> houseAds() {
    std::vector<ww::HouseAd> ads;
    for (const Forest& forest : Forests::all()) {
        ww::HouseAd ad;
        ad.headline = forest.name;
        // EnvID 3 picks row 2. The remainder keeps a higher number inside the table: 4 would reuse
        // row 0.
        ad.body = kForestLines[(forest.envId - 1) % 3][0];
        ad.shortBody = kForestLines[(forest.envId - 1) % 3][1];
        ad.action = "HUNT NOW";
        ad.picture = paintForest(forest.envId, 768, 432);
        ad.background = theme::kNight;
        ad.accent = theme::kAmber;
        ads.push_back(std::move(ad));
    }
    // Counts only the weapons that get an offer, so skipped ones do not disturb the rotation. The
    // remainder keeps the index at 0 to 2, the forest offers, however long the list grows.
    int scene = 0;
    for (const Weapon& weapon : Weapons::all()) {
        if (weapon.slot == Weapons::kNoSlot)
            continue;
        ww::HouseAd ad;
        ad.headline = weapon.name;
        ad.body = "Waiting for you in the armoury";
        ad.shortBody = "In the armoury now";
        ad.action = "GET IT";
        // The weapon over one of the forests, in turn.
        ad.picture = ads[size_t(scene++ % 3)].picture;
        ad.product = paintShopItem(weapon.picture, 768);
        ad.background = theme::kForest;
        ad.accent = theme::kLeaf;
        ads.push_back(std::move(ad));
    }
    return ads;
}
