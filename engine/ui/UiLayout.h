#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/UiNode.h"

namespace ww {
class Engine;
class Graphic;
}  // namespace ww

namespace ww {

/// Lays out the widget trees of every active, enabled canvas in the loaded scenes: camera-space canvases
/// first, then overlay canvases, each group by sorting order. Writes each RectTransform's rectangle.
class UiLayout {
public:
    /// Lays out `engine`'s canvases at window size `windowSize` (pixels) and scale `scale` into `out`
    /// (cleared first), in drawing order, with the nodes' graphics in `graphics`. Plain objects without
    /// widgets are listed too, so their children are reached.
    static void build(Engine& engine, glm::vec2 windowSize, float scale, std::vector<UiNode>& out,
                      std::vector<Graphic*>& graphics);
};

}  // namespace ww
