/*
 * Finds the letter height at which a text fits its rectangle, then emits the glyphs at that
 * height. `draw` calls `fit` first, then picks the font and breaks the lines again for the height
 * it got back. Both count a line as exactly `pixels` tall, so measured and drawn heights agree.
 * Nothing is kept between calls, so the search runs again for each visible text drawn.
 */
#include "engine/ui/TextDrawer.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UiFonts.h"

namespace ww {
namespace {

// A half-open range inside the text's own string, so a line is valid only while that string is
// unchanged.
struct Line {
    const char* begin;
    const char* end;
};

// A `wrapWidth` of zero or less breaks at newlines only. An empty paragraph still gives a line:
// "a\n\nb" gives three, and a trailing newline adds an empty last one.
std::vector<Line> breakLines(const ImFont& font, float pixels, const std::string& s, float wrapWidth) {
    std::vector<Line> lines;
    const char* p = s.data();
    const char* const end = s.data() + s.size();
    while (p <= end) {
        const char* nl = std::find(p, end, '\n');
        if (wrapWidth <= 0.0f) {
            lines.push_back({p, nl});
        } else {
            const char* q = p;
            do {
                const char* cut = font.CalcWordWrapPositionA(pixels / font.FontSize, q, nl, wrapWidth);
                if (cut == q)
                    cut = q + 1;  // a word longer than the line still advances
                // In an empty paragraph the step above lands one past `nl`; pulling it back leaves
                // an empty line.
                if (cut > nl)
                    cut = nl;
                lines.push_back({q, cut});
                q = cut;
                // Drops the spaces at the break, so the next line does not begin with an indent.
                while (q < nl && *q == ' ')
                    ++q;
            } while (q < nl);
        }
        if (nl == end)
            break;
        p = nl + 1;
    }
    return lines;
}

float widest(const ImFont& font, float pixels, const std::vector<Line>& lines) {
    float w = 0.0f;
    for (const Line& line : lines)
        w = std::max(w, font.CalcTextSizeA(pixels, FLT_MAX, 0.0f, line.begin, line.end).x);
    return w;
}

// Half a pixel of slack: a text exactly as wide as its box fits.
constexpr float kSlack = 0.5f;

}  // namespace

TextDrawer::Fit TextDrawer::fit(const Text& text, const UiRect& r, float scale, const UiFonts& fonts) {
    const float largest = text.fontSize * scale;
    if (text.text().empty() || r.width() <= 0.0f || r.height() <= 0.0f)
        return {largest, true};
    // A minimum above the font size is lowered to it, so the search never goes upwards.
    const float smallest = std::min(text.minFontSize, text.fontSize) * scale;
    float pixels = largest;
    // Width shrinks in proportion to the letter height, so each step jumps to the overflow's ratio; wrapped
    // lines can re-break, so a few steps may be needed.
    for (int step = 0; step < 12; ++step) {
        const ImFont& font = *fonts.pick(text.font, pixels);
        const auto lines = breakLines(font, pixels, text.text(), text.wrap ? r.width() : 0.0f);
        const float w = widest(font, pixels, lines);
        const float h = pixels * float(lines.size());
        if (w <= r.width() + kSlack && h <= r.height() + kSlack)
            return {pixels, true};
        if (pixels <= smallest)
            return {smallest, false};
        const float ratio = std::min(w > 0.0f ? r.width() / w : 1.0f, r.height() / h);
        // The cap of 0.97 turns even a tiny overflow into a clear step: 28 goes to 27.16 or less,
        // unless the minimum stops it.
        pixels = std::max(smallest, pixels * std::min(ratio, 0.97f));
    }
    return {pixels, false};
}

bool TextDrawer::draw(ImDrawList& list, const Text& text, const UiRect& r, float scale, glm::vec4 tint,
                      const UiFonts& fonts) {
    const glm::vec4 color = text.color() * tint;
    if (text.text().empty() || color.a <= 0.0f)
        return true;
    const Fit fitted = fit(text, r, scale, fonts);
    const float pixels = fitted.pixels;
    ImFont* font = fonts.pick(text.font, pixels);
    const auto lines = breakLines(*font, pixels, text.text(), text.wrap ? r.width() : 0.0f);
    const float height = pixels * float(lines.size());
    float y = r.min.y;
    // With text taller than the box this is negative, so the overflow is shared between top and
    // bottom.
    if (text.verticalAlign == Text::VerticalAlign::Middle)
        y += (r.height() - height) * 0.5f;
    if (text.verticalAlign == Text::VerticalAlign::Bottom)
        y += r.height() - height;

    auto u32 = [](glm::vec4 c) { return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a}); };
    const ImU32 main = u32(color);
    // Outline and shadow take on the text's final alpha, so they fade with the letters: an outline
    // alpha of 0.8 on half-clear text becomes 0.4.
    const ImU32 outline = u32(text.outlineColor * glm::vec4(1, 1, 1, color.a));
    const ImU32 shadow = u32(text.shadowColor * glm::vec4(1, 1, 1, color.a));
    const float ow = text.outlineWidth * scale;
    const ImVec2 so{text.shadowOffset.x * scale, text.shadowOffset.y * scale};
    const bool hasShadow = so.x != 0.0f || so.y != 0.0f;
    for (const Line& line : lines) {
        const float w = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, line.begin, line.end).x;
        float x = r.min.x;
        if (text.align == Text::Align::Center)
            x += (r.width() - w) * 0.5f;
        if (text.align == Text::Align::Right)
            x += r.width() - w;
        const ImVec2 at{std::floor(x), std::floor(y)};
        // Later calls paint over earlier ones, so each line goes shadow, outline, letters.
        if (hasShadow)
            list.AddText(font, pixels, {at.x + so.x, at.y + so.y}, shadow, line.begin, line.end);
        if (ow > 0.0f) {
            // The outline is the line repeated in eight directions. The diagonals use 0.7 because
            // its length, about 0.99, matches the straight ones.
            static constexpr float kDirs[8][2] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                                  {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
            for (const auto& d : kDirs)
                list.AddText(font, pixels, {at.x + d[0] * ow, at.y + d[1] * ow}, outline, line.begin,
                             line.end);
        }
        list.AddText(font, pixels, at, main, line.begin, line.end);
        y += pixels;
    }
    return fitted.fits;
}

}  // namespace ww
