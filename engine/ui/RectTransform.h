#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace ww {

/// Where a widget sits inside its parent's rectangle. Values are in reference pixels of a 1280x720 screen;
/// the UI multiplies them by s = min(width / 1280, height / 720) of the real window, so a layout keeps its
/// proportions on any screen.
///
/// Fractions (anchors, pivot) run from (0,0) at the parent's top left to (1,1) at its bottom right, like
/// pointer coordinates. With both anchors at one point the widget has the size `sizeDelta`; with the anchors
/// apart it stretches over that part of the parent, grown by `sizeDelta`. `anchoredPosition` moves the pivot
/// away from the anchor point (the pivot-weighted point between the anchors).
///
/// The object's local scale (x, y) scales the laid-out rectangle about its pivot, and everything below it
/// (sizes, offsets, text, corners), as the carousel does for depth. An object between two widgets without a
/// RectTransform passes its parent's rectangle on unchanged.
class RectTransform : public Component {
public:
    /// Anchor corners as fractions of the parent rectangle. [Limit: 0-1, min <= max]
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    /// The point of this rectangle that `anchoredPosition` places, as fractions of its own size.
    glm::vec2 pivot{0.5f, 0.5f};
    /// Offset of the pivot from the anchor point, in reference pixels, y downwards.
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    /// Size in reference pixels, added to the anchors' span (so with stretched anchors 0 fills the span).
    glm::vec2 sizeDelta{100.0f, 100.0f};
    /// Drawing and hit-testing order among siblings: higher is drawn later, on top. Equal values keep the
    /// order of the children list.
    int drawOrder = 0;

    /// Anchors and pivot at one point `anchor` of the parent, the pivot `position` reference pixels from
    /// it, size `size`. The usual way to place a fixed-size widget.
    void place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    /// Fills the parent, inset by `inset` reference pixels on every side.
    void stretch(float inset = 0.0f);
    /// Stretched anchors with the rectangle's corners `offsetMin` (top left) and `offsetMax` (bottom right)
    /// away from the anchor corners, in reference pixels.
    void setOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);
    /// Mirrors the placement left to right about the parent's vertical centre line (doing it twice gives
    /// the placement back): for layouts that swap sides, such as left-handed controls.
    void mirrorHorizontally();

    /// The rectangle this widget gets inside `parent` when reference pixels are `scale` window pixels (per
    /// axis: the UI scale times the local scales of the parents), before the object's own local scale.
    UiRect computeRect(const UiRect& parent, glm::vec2 scale) const;

    /// The rectangle in window pixels from the last layout (each frame's input phase, and before drawing).
    const UiRect& rect() const { return m_rect; }
    /// Stores the rectangle the layout computed (the UI system calls it; game code has no need to).
    void setLaidOutRect(const UiRect& rect) { m_rect = rect; }

private:
    UiRect m_rect;
};

}  // namespace ww
