#pragma once

#include "engine/ui/UiRect.h"

namespace ww {

class SceneObject;
class RectTransform;

/// One laid-out widget object, in drawing order (parents before children, later siblings on top).
struct UiNode {
    SceneObject* object = nullptr;
    /// The object's RectTransform; null for a plain object that passes its parent's rectangle on.
    RectTransform* rect = nullptr;
    /// Where it is drawn: the laid-out rectangle, shrunk while a button above it is pressed.
    UiRect drawRect;
    /// Window pixels per reference pixel for what it draws (text size, corners, shadows): the UI scale times
    /// the local scales above it and its own, and the pressed scale.
    float scale = 1.0f;
    /// Index of its canvas in the frame's canvas order (camera-space canvases first).
    int canvas = 0;
};

}  // namespace ww
