#pragma once

namespace ww {
class ShapePainter;
}

/// The bows of the shop, side on with an arrow nocked, in a 400 x 200 design space.
namespace bowpictures {
void paintBow(ww::ShapePainter& p);
void paintCrossbow(ww::ShapePainter& p);
}  // namespace bowpictures
