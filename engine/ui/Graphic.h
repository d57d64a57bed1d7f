#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace ww {

class RectTransform;

/// Base of the visible widgets (Image, Text): a colour and whether the widget catches the pointer.
/// A graphic draws inside the RectTransform of its object.
class Graphic : public Component {
public:
    /// Colour as RGBA 0-1 (sRGB); alpha 0 draws nothing but still catches the pointer.
    const glm::vec4& color() const { return m_color; }
    void setColor(glm::vec4 color) { m_color = color; }

    /// Whether this graphic takes part in hit-testing: a pointer over it goes to the nearest interactive
    /// widget on its object or above it, and never to widgets drawn under it.
    bool raycastTarget = true;

    /// The RectTransform on the same object, or null (then the graphic is not drawn).
    RectTransform* rectTransform() const;

private:
    glm::vec4 m_color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace ww
