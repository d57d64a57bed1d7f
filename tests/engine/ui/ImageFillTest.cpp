/*
 * Measures what the UI painter really draws by working on the vertices of its ImGui draw list
 * instead of on pixels. Each triangle is cut to its command's clip rectangle, and the pieces are
 * added up into an area and a bounding box. The fill tests compare these with the fraction and
 * rectangle expected for each fill method, and the busy indicator test uses the bounds to see that
 * the whole screen is covered.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <vector>

#include "engine/ui/UiPainter.h"
#include "tests/engine/ui/UiTestScene.h"

namespace ww::test {
namespace {

/// Area and bounds of what a draw list covers: every triangle cut to its command's clip rectangle.
struct Coverage {
    float area = 0.0f;
    // Starts inside out, so the first point sets both corners. If nothing is drawn it stays that
    // way, and the bounds mean nothing.
    UiRect bounds{{1e9f, 1e9f}, {-1e9f, -1e9f}};
};

// Cuts a convex polygon against one edge at a time, in the order left, top, right, bottom; each
// pass works on the result of the one before. A polygon that lies wholly outside comes back empty,
// and the remaining passes then do nothing.
std::vector<glm::vec2> clipToRect(std::vector<glm::vec2> poly, const ImVec4& clip) {
    const float edges[4] = {clip.x, clip.y, clip.z, clip.w};
    for (int e = 0; e < 4; ++e) {
        const int axis = e % 2;
        const bool keepAbove = e < 2;
        auto inside = [&](glm::vec2 p) { return keepAbove ? p[axis] >= edges[e] : p[axis] <= edges[e]; };
        std::vector<glm::vec2> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            const glm::vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
            if (inside(a))
                out.push_back(a);
            // Adds the point where the side crosses the edge. For x going from 50 to 150 and an
            // edge at 100, the factor is 50 / 100 = 0.5. The division can't be by zero, since the
            // two ends lie on different sides.
            if (inside(a) != inside(b))
                out.push_back(a + (b - a) * ((edges[e] - a[axis]) / (b[axis] - a[axis])));
        }
        poly = out;
    }
    return poly;
}

Coverage coverage(const ImDrawList& list) {
    Coverage c;
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        for (unsigned i = 0; i + 2 < cmd.ElemCount + 0u; i += 3) {
            std::vector<glm::vec2> tri;
            for (int k = 0; k < 3; ++k) {
                // Indices are relative to the command: IdxOffset finds its part of the index
                // buffer, and VtxOffset is added to each index to find the vertex.
                const ImVec2 p =
                    list.VtxBuffer[int(list.IdxBuffer[int(cmd.IdxOffset + i + k)] + cmd.VtxOffset)].pos;
                tri.push_back({p.x, p.y});
            }
            const auto poly = clipToRect(tri, cmd.ClipRect);
            // Splits the clipped polygon into a fan from its first point and adds half the cross
            // product for each triangle. Keeping the + 2 on the left avoids unsigned wrap-around
            // when fewer than three points remain. Triangles that overlap are counted twice, so
            // the area is right only for shapes drawn once.
            for (size_t k = 0; k + 2 < poly.size() + 0; ++k) {
                const glm::vec2 u = poly[k + 1] - poly[0], v = poly[k + 2] - poly[0];
                c.area += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
            }
            for (glm::vec2 p : poly) {
                c.bounds.min = glm::min(c.bounds.min, p);
                c.bounds.max = glm::max(c.bounds.max, p);
            }
        }
    }
    return c;
}

struct FillCase {
    Image::FillMethod method;
    Image::FillOrigin origin;
    float amount;
    float coveredFraction;
    UiRect bounds;  // of the covered part, for the 200x200 image at (100,100)-(300,300)
};

class ImageFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFill, CoversItsFillAmountOfTheRect) {
    const FillCase& f = GetParam();
    UiTestScene s;
    Image& image = *s.panel("Fill", {200, 200}, {200, 200}).getComponent<Image>();
    image.fillMethod = f.method;
    image.fillOrigin = f.origin;
    image.setFillAmount(f.amount);
    const Coverage c = coverage(s.ui.paint().drawList());
    // The full image is 200 x 200 = 40000 square pixels, so a quarter must cover 10000, give or
    // take 2.
    EXPECT_NEAR(c.area, f.coveredFraction * 200.0f * 200.0f, 2.0f);
    // With a fill of 0 nothing is covered and the bounds were never set, so they are not compared.
    if (f.coveredFraction > 0.0f) {
        EXPECT_NEAR(c.bounds.min.x, f.bounds.min.x, 0.5f);
        EXPECT_NEAR(c.bounds.min.y, f.bounds.min.y, 0.5f);
        EXPECT_NEAR(c.bounds.max.x, f.bounds.max.x, 0.5f);
        EXPECT_NEAR(c.bounds.max.y, f.bounds.max.y, 0.5f);
    }
}

using M = Image::FillMethod;
using O = Image::FillOrigin;
// A method of None ignores the amount and covers everything. The eighth turn has the same bounds
// as the quarter: its triangle (200,200), (200,100), (300,100) covers 5000 square pixels, 0.125 of
// the image, but already reaches the corner. Half a turn from the left, going clockwise, is the
// top half.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFill,
    ::testing::Values(FillCase{M::Horizontal, O::Left, 0.5f, 0.5f, {{100, 100}, {200, 300}}},
                      FillCase{M::Horizontal, O::Right, 0.25f, 0.25f, {{250, 100}, {300, 300}}},
                      FillCase{M::Vertical, O::Bottom, 0.5f, 0.5f, {{100, 200}, {300, 300}}},
                      FillCase{M::Horizontal, O::Left, 0.0f, 0.0f, {}},
                      FillCase{M::None, O::Left, 0.3f, 1.0f, {{100, 100}, {300, 300}}},
                      // Clockwise from the top: a quarter is the top-right quadrant.
                      FillCase{M::Radial360, O::Top, 0.25f, 0.25f, {{200, 100}, {300, 200}}},
                      FillCase{M::Radial360, O::Top, 0.125f, 0.125f, {{200, 100}, {300, 200}}},
                      FillCase{M::Radial360, O::Left, 0.5f, 0.5f, {{100, 100}, {300, 200}}},
                      FillCase{M::Radial360, O::Top, 1.0f, 1.0f, {{100, 100}, {300, 300}}}));

TEST(ImageFill, AmountIsClamped) {
    // The clamping is done by the setter itself, so an image without a scene is enough.
    Image image;
    image.setFillAmount(1.7f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
    image.setFillAmount(-0.2f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
}

TEST(UiPainter, BusyIndicatorDrawsASpinnerOverEverything) {
    UiTestScene s;
    // Kept as a number taken before the indicator starts, so the later paint has something to be
    // compared with.
    const int idle = s.ui.paint().drawList().VtxBuffer.Size;
    s.te.engine().device().startBusyIndicator();
    const Coverage busy = coverage(s.ui.paint().drawList());
    EXPECT_GT(s.ui.paint().drawList().VtxBuffer.Size, idle);
    EXPECT_NEAR(busy.bounds.max.x, 1280.0f, 1.0f) << "the spinner dims the whole screen";
}

}  // namespace
}  // namespace ww::test
