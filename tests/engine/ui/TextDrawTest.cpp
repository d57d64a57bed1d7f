/*
 * Paints labels and measures the vertices that reach the ImGui draw list, to check wrapping,
 * alignment and shrinking to fit. TextScene holds one label, and glyphBounds reduces a painted
 * list to a single box that the tests compare with the label's rect. That box spans all the text
 * drawn, so a test that adds a second label must empty the first.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"
#include "tests/engine/ui/UiTestScene.h"

namespace ww::test {
namespace {

/// The box around every glyph vertex drawn.
UiRect glyphBounds(const ImDrawList& list) {
    // Starts inside out so that the first vertex sets both corners. An empty list leaves it that
    // way with a negative width, which fails the minimum-width checks below.
    UiRect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const ImDrawVert& v : list.VtxBuffer) {
        r.min = glm::min(r.min, glm::vec2(v.pos.x, v.pos.y));
        r.max = glm::max(r.max, glm::vec2(v.pos.x, v.pos.y));
    }
    return r;
}

struct TextScene : UiTestScene {
    Text& text;
    // A 200 px wide, 300 px tall box from x = 100 to 300, y = 100 to 400.
    TextScene() : text(widget("Label", {200, 250}, {200, 300}).addComponent<Text>()) {
        text.setText("the quick brown fox jumps over the lazy dog");
        text.fontSize = 30.0f;
    }
    // Paints again on each call, so a property changed between two calls shows in the second
    // result.
    UiRect bounds() { return glyphBounds(ui.paint().drawList()); }
};

TEST(TextDraw, WrappedTextBreaksIntoLinesInsideItsWidth) {
    TextScene s;
    // Measured before wrapping is switched on, as the yardstick for the wrapped height.
    const UiRect oneLine = s.bounds();
    EXPECT_GT(oneLine.width(), 200.0f) << "unwrapped, the sentence runs past the box";
    s.text.wrap = true;
    const UiRect wrapped = s.bounds();
    // One pixel of slack on either side allows for glyph quads that reach slightly past the box.
    EXPECT_GE(wrapped.min.x, 100.0f - 1.0f);
    EXPECT_LE(wrapped.max.x, 300.0f + 1.0f);
    EXPECT_GT(wrapped.height(), 2.5f * oneLine.height()) << "several lines";
}

struct AlignCase {
    Text::Align align;
    Text::VerticalAlign vertical;
    // Taken from the label's box, 100 to 300 across and 100 to 400 down, whose centre is (200,
    // 250).
    float expectX;  // which edge (or the centre) the glyphs hug
    float expectY;
};

class TextAlign : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlign, PlacesTheLineInItsRect) {
    TextScene s;
    // One short word in place of the sentence, so that there is a single line to place.
    s.text.setText("HUNT");
    s.text.align = GetParam().align;
    s.text.verticalAlign = GetParam().vertical;
    const UiRect b = s.bounds();
    // Reads the edge that the alignment pins. The opposite edge depends on the width of the word
    // in the current font, so it has no fixed expected value.
    const float x = GetParam().align == Text::Align::Left    ? b.min.x
                    : GetParam().align == Text::Align::Right ? b.max.x
                                                             : b.center().x;
    const float y = GetParam().vertical == Text::VerticalAlign::Top      ? b.min.y
                    : GetParam().vertical == Text::VerticalAlign::Bottom ? b.max.y
                                                                         : b.center().y;
    // The bounds follow the glyph quads and not the line's own box, so they sit a little off the
    // rect's edges. The vertical tolerance is the wider one because a line keeps room above and
    // below its capitals.
    EXPECT_NEAR(x, GetParam().expectX, 6.0f);
    EXPECT_NEAR(y, GetParam().expectY, 12.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextAlign,
    ::testing::Values(AlignCase{Text::Align::Left, Text::VerticalAlign::Top, 100, 100},
                      AlignCase{Text::Align::Center, Text::VerticalAlign::Middle, 200, 250},
                      AlignCase{Text::Align::Right, Text::VerticalAlign::Bottom, 300, 400}));

// A label too big for its box, in each font: "COME BACK LATER" in a button-sized box.
struct FitCase {
    Text::Font font;
    bool wrap;
    // The floor for shrinking: a label that would need a smaller size keeps this one and is
    // reported as overflowing.
    float minFontSize;
    bool fits;
};
// GoogleTest finds this by argument-dependent lookup and prints the case with it, so it has to
// stay in the namespace of FitCase.
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << "font " << int(c.font) << (c.wrap ? " wrapped" : "") << " min " << c.minFontSize;
}
class TextFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFit, ALabelTooBigForItsBoxShrinksToFitOrReportsThatItCannot) {
    TextScene s;
    // The box spans x = 520 to 760, the limits checked below.
    Text& label = s.widget("Small", {640, 600}, {240, 60}).addComponent<Text>();
    label.setText("COME BACK LATER");
    label.font = GetParam().font;
    label.fontSize = 56.0f;
    label.wrap = GetParam().wrap;
    label.minFontSize = GetParam().minFontSize;
    // Empties the fixture's own label, whose glyphs would otherwise widen the measured bounds.
    s.text.setText("");
    UiPainter& painter = s.ui.paint();
    const UiRect b = glyphBounds(painter.drawList());
    // Read after paint(), the call that finds out which texts do not fit.
    const bool reported = !painter.overflowingTexts().empty();
    EXPECT_EQ(reported, !GetParam().fits);
    if (GetParam().fits) {
        EXPECT_GE(b.min.x, 520.0f - 1.0f);
        EXPECT_LE(b.max.x, 760.0f + 1.0f);
        // Guards against shrinking too far, which the two edge checks alone would accept.
        EXPECT_GT(b.width(), 150.0f) << "shrunk only as far as needed";
    } else {
        EXPECT_GT(b.width(), 240.0f) << "held at its smallest size, it runs past the box";
    }
}

// The last row is the failing one: its floor of 50 lets the 56 px heading shrink by just 6, while
// the other rows may go down to 14.
INSTANTIATE_TEST_SUITE_P(Fonts, TextFit,
                         ::testing::Values(FitCase{Text::Font::Hud, false, 14.0f, true},
                                           FitCase{Text::Font::Heading, false, 14.0f, true},
                                           FitCase{Text::Font::Body, false, 14.0f, true},
                                           FitCase{Text::Font::BodyBold, true, 14.0f, true},
                                           FitCase{Text::Font::Heading, false, 50.0f, false}));

}  // namespace
}  // namespace ww::test
