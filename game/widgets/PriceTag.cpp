/*
 * Shows one of two objects according to the weapon unlock arrays, where the value 1 means owned.
 */
#include "game/widgets/PriceTag.h"

#include "engine/core/SceneObject.h"
#include "game/core/DataCentre.h"

bool PriceTag::isOwned() const {
    // A negative index becomes a huge size_t, fails the bounds test and counts as not owned.
    const auto i = size_t(index);
    if (tab == 1)
        return i < DataCentre::UnlockPrimaryWeapon.size() && DataCentre::UnlockPrimaryWeapon[i] == 1;
    if (tab == 2)
        return i < DataCentre::UnlockedSecondaryWeapon.size() && DataCentre::UnlockedSecondaryWeapon[i] == 1;
    return false;
}

void PriceTag::onUpdate() {
    const bool mine = isOwned();
    if (price)
        price->setActive(!mine);
    if (owned)
        owned->setActive(mine);
}
