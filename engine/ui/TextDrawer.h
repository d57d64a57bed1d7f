#pragma once

#include <glm/vec4.hpp>

#include "engine/ui/UiRect.h"

struct ImDrawList;

namespace ww {

class Text;
class UiFonts;

/// Turns a Text widget into ImGui draw-list glyphs: lines broken at newlines (and at word boundaries when
/// wrapping), aligned in the rectangle, with shadow and outline drawn under the letters.
class TextDrawer {
public:
    /// Draws `text` into `rect` (window pixels) at UI scale `scale`, its colour multiplied by `tint`.
    static void draw(ImDrawList& list, const Text& text, const UiRect& rect, float scale, glm::vec4 tint,
                     const UiFonts& fonts);
};

}  // namespace ww
