#pragma once

namespace ww {
class ShapePainter;
}

/// The firearms of the shop, side on with the muzzle to the right, in a 400 x 200 design space.
namespace gunpictures {
void paintMachineGun(ww::ShapePainter& p);
void paintSpinningGun(ww::ShapePainter& p);
void paintPistol(ww::ShapePainter& p);
void paintShotgun(ww::ShapePainter& p);
}  // namespace gunpictures
