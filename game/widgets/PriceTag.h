#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class SceneObject;
}

/// The price on a weapon's shop card: the coin and price while the weapon is locked, "OWNED" in their
/// place once the player owns it. Ownership is read from the profile every frame, so a purchase shows at
/// once.
class PriceTag : public ww::Component {
public:
    /// The shop tab of the item (1 primary, 2 secondary, 3 grenades) and its index there. Grenade packs
    /// are bought again and again, so they always show their price.
    int tab = 1;
    int index = 0;
    /// Shown while the item is not owned (the coin and the amount), and once it is.
    ww::Ref<ww::SceneObject> price;
    ww::Ref<ww::SceneObject> owned;

    void onUpdate() override;

private:
    bool isOwned() const;
};
