#pragma once

#include <glm/vec4.hpp>

#include "engine/ui/UiRect.h"

struct ImDrawList;

namespace ww {

class Text;
class UiFonts;

/// Turns a Text widget into ImGui draw-list glyphs: lines broken at newlines (and at word boundaries when
/// wrapping), aligned in the rectangle, with shadow and outline drawn under the letters. A text too big
/// for its rectangle is drawn at the largest size that fits, down to its `minFontSize`.
class TextDrawer {
public:
    /// The letter height (window pixels) `text` is drawn at in `rect` at UI scale `scale`, and whether it
    /// fits there at that size.
    struct Fit {
        /// Letter height to draw at, in window pixels.
        float pixels = 0.0f;
        /// False when even `minFontSize` overflows the rectangle (the text is drawn at that size anyway).
        bool fits = true;
    };
    static Fit fit(const Text& text, const UiRect& rect, float scale, const UiFonts& fonts);
    /// Draws `text` into `rect` (window pixels) at UI scale `scale`, its colour multiplied by `tint`.
    /// Returns whether it fits its rectangle.
    static bool draw(ImDrawList& list, const Text& text, const UiRect& rect, float scale, glm::vec4 tint,
                     const UiFonts& fonts);
};

}  // namespace ww
