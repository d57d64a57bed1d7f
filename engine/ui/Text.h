#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/ui/Graphic.h"

namespace ww {

/// A line or block of text drawn inside its rectangle. Text does not catch the pointer by default, so a
/// label on a button lets presses through to it.
class Text : public Graphic {
public:
    /// The font families of the game's look.
    enum class Font {
        Hud,       ///< Bebas Neue: tall all-caps numbers and labels
        Heading,   ///< League Spartan Bold: titles
        Body,      ///< Roboto Regular: running text
        BodyBold,  ///< Roboto Bold: button labels
        Fallback,  ///< DejaVu Sans: symbols the others lack
    };
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    Text();

    const std::string& text() const { return m_text; }
    void setText(std::string text);

    Font font = Font::Body;
    /// Letter height in reference pixels. [Limit: > 0]
    float fontSize = 28.0f;
    /// A text that does not fit its rectangle (too wide, or too many wrapped lines for its height) is drawn
    /// smaller, down to this letter height in reference pixels; past it, it overflows. [Limit: > 0]
    float minFontSize = 14.0f;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines at word boundaries to fit the rectangle's width.
    bool wrap = false;

    /// Outline around the letters in reference pixels (0 = none) and its colour.
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.8f};
    /// Drop shadow offset in reference pixels (0,0 = none) and colour.
    glm::vec2 shadowOffset{0.0f, 0.0f};
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.5f};

private:
    std::string m_text;
};

}  // namespace ww
