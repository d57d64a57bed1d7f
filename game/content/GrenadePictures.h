#pragma once

namespace ww {
class ShapePainter;
}

/// The shop's grenade packs in a 400 x 200 design space.
namespace grenadepictures {
/// `count` grenades in two rows; more than five stand on a crate.
void paintGrenades(ww::ShapePainter& p, int count);
}  // namespace grenadepictures
