#pragma once

#include <glm/vec4.hpp>

#include "engine/ui/UiRect.h"

struct ImDrawList;

namespace ww {

class Image;

/// Turns an Image widget into ImGui draw-list geometry: shadow, shape (or the filled part of it), texture,
/// highlight and outline, in that order.
class ImageDrawer {
public:
    /// Draws `image` into `rect` (window pixels) at UI scale `scale`, its colour multiplied by `tint`.
    static void draw(ImDrawList& list, const Image& image, const UiRect& rect, float scale, glm::vec4 tint);
};

}  // namespace ww
