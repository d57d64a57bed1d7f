#pragma once

namespace ww {
class ShapePainter;
}

/// The bird kinds of the bird cards, side on, in a 200 x 200 design space.
namespace birdpictures {
/// Number of bird kinds.
inline constexpr int kKinds = 7;
/// Paints bird kind `kind`. [Limit: 0 <= kind < kKinds]
void paint(ww::ShapePainter& p, int kind);
/// The name the cards print for `kind` ("PHEASANT"). [Limit: 0 <= kind < kKinds]
const char* name(int kind);
}  // namespace birdpictures
