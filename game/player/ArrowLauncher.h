#pragma once

#include "game/player/FirstPersonWeapon.h"

namespace ww {
struct Template;
}

/// What the bow and the crossbow share: a nocked arrow on the model, and a shot that launches a copy of
/// the arrow template from `projectilePos`, kicks the model and the view, and plays the fire clip (whose
/// length sets the rate of fire).
class ArrowLauncher : public FirstPersonWeapon {
public:
    /// The arrow (or bolt) template launched by a shot.
    const ww::Template* projectile = nullptr;
    /// Where, and facing which way, arrows leave.
    ww::Ref<ww::SceneObject> projectilePos;
    /// The arrow model on the weapon, hidden from the shot until the reload.
    ww::Ref<ww::SceneObject> arrow;
    /// Arrows a reload puts back (kept for the scenes; the cycle does not read it).
    int ammoToReload = 1;

protected:
    void fire() override;
    void onRefilled() override;
};
