#pragma once

#include "engine/ui/UiRect.h"

namespace ww {

class SceneObject;
class Graphic;
class RectTransform;
class Selectable;

/// One laid-out widget object, in drawing order (parents before children, later siblings on top).
struct UiNode {
    SceneObject* object = nullptr;
    /// The object's RectTransform; null for a plain object that passes its parent's rectangle on.
    RectTransform* rect = nullptr;
    /// Where it is drawn: the laid-out rectangle, shrunk while a button above it is pressed.
    UiRect drawRect;
    /// The part of the window it may draw in and be hit in (RectMasks above it); the whole window without.
    UiRect clip;
    /// Window pixels per reference pixel for what it draws (text size, corners, shadows): the UI scale times
    /// the local scales above it and its own, and the pressed scale.
    float scale = 1.0f;
    /// The pressable widget on the object (its look tints the graphics), or null.
    Selectable* selectable = nullptr;
    /// Its enabled graphics, in component order: `graphicCount` entries of the layout's graphics list from
    /// `firstGraphic`.
    int firstGraphic = 0;
    int graphicCount = 0;
    /// Index of its canvas in the frame's canvas order (camera-space canvases first).
    int canvas = 0;
};

}  // namespace ww
