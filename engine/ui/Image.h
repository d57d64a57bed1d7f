#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/ui/Graphic.h"

namespace ww {

class Texture;

/// A coloured shape filling its rectangle: a rounded rectangle, an ellipse or a star, optionally textured,
/// with an optional soft drop shadow, outline and top highlight, and an optional fill that shows only part
/// of it (bars, radial timers).
class Image : public Graphic {
public:
    enum class Shape { RoundedRect, Ellipse, Star };
    /// How the fill amount cuts the image: not at all, from one side (horizontal or vertical) or by angle
    /// around the centre (radial, a full turn at 1).
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    /// Where the fill starts: horizontal fills from Left or Right, vertical from Top or Bottom, radial fills
    /// start at that edge's middle.
    enum class FillOrigin { Left, Right, Top, Bottom };

    Shape shape = Shape::RoundedRect;
    /// Picture drawn over the shape and tinted by the colour; null draws the colour alone.
    std::shared_ptr<Texture> texture;
    /// Corner radius of a rounded rectangle in reference pixels (clamped to half the shorter side).
    float cornerRadius = 0.0f;

    /// Soft shadow: spread in reference pixels (0 = no shadow), offset (y downwards) and colour.
    float shadowSize = 0.0f;
    glm::vec2 shadowOffset{0.0f, 4.0f};
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.35f};
    /// Outline thickness in reference pixels (0 = none) and colour.
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.6f};
    /// A lighter band over the top half, for a glossy button look. [Limit: 0-1, 0 = none]
    float highlight = 0.0f;
    /// Depth of a darker copy of the shape drawn this many reference pixels under it, so a button looks
    /// raised (0 = none).
    float bevel = 0.0f;

    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    /// Radial fills turn clockwise (on screen) from the origin when set.
    bool fillClockwise = true;

    /// The shown part, 0 (nothing) to 1 (all); only used with a fill method.
    float fillAmount() const { return m_fillAmount; }
    /// Sets the shown part, clamped to 0-1.
    void setFillAmount(float amount);

private:
    float m_fillAmount = 1.0f;
};

}  // namespace ww
