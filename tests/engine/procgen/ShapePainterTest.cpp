/*
 * Paints signed-distance shapes and per-pixel colours onto small canvases, then reads pixels back
 * to check coverage, rim, light and byte rounding. Every test builds its own canvas, with a design
 * width equal to its pixel width.
 */
#include "engine/procgen/ShapePainter.h"

#include <gtest/gtest.h>

#include "engine/procgen/Shapes2D.h"

namespace {

using ww::ShapePainter;

// Small shapes anywhere in a tile, including its corners, are painted: the tile skip never drops them.
struct Dot {
    glm::vec2 centre;
    float radius;
};
class ShapePainterDot : public testing::TestWithParam<Dot> {};

TEST_P(ShapePainterDot, CoversEveryPixelInsideAndNothingFarOutside) {
    ShapePainter p(64, 32, 64.0f);  // one design unit per pixel
    const Dot dot = GetParam();
    p.draw([&](glm::vec2 q) { return ww::shape::circle(q, dot.centre, dot.radius); }, {{1.0f, 0.0f, 0.0f}});
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            // Signed distance from the pixel's centre to the circle's edge; within half a pixel of
            // it coverage may be partial, so nothing is checked. For the dot at (0.6, 0.6), pixel
            // (0, 0) gives 0.14 - 1 = -0.86: opaque.
            const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - dot.centre) - dot.radius;
            if (d < -0.5f) {
                EXPECT_FLOAT_EQ(p.at(x, y).a, 1.0f) << x << "," << y;
            }
            if (d > 0.5f) {
                EXPECT_FLOAT_EQ(p.at(x, y).a, 0.0f) << x << "," << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Tiles, ShapePainterDot,
                         testing::Values(Dot{{4.0f, 4.0f}, 1.2f}, Dot{{8.0f, 8.0f}, 1.5f},
                                         Dot{{0.6f, 0.6f}, 1.0f}, Dot{{63.4f, 31.4f}, 1.0f},
                                         Dot{{30.0f, 15.0f}, 12.0f}));

TEST(ShapePainter, RimIsDarkRoundTheColourAndTheRestStaysClear) {
    ShapePainter p(100, 100, 100.0f);
    p.draw([](glm::vec2 q) { return ww::shape::circle(q, {50, 50}, 20); }, {{0.9f, 0.6f, 0.2f}, 3.0f});
    // The rim lies outside the edge: pixel 71's centre is about 21.5 from the middle, between 20
    // and 20 + 3.
    const glm::vec4 inside = p.at(50, 50), rim = p.at(71, 50), outside = p.at(80, 50);
    EXPECT_NEAR(inside.r, 0.9f, 1e-3f);
    EXPECT_NEAR(inside.g, 0.6f, 1e-3f);
    EXPECT_LT(rim.r, 0.1f);
    EXPECT_FLOAT_EQ(rim.a, 1.0f);
    EXPECT_FLOAT_EQ(outside.a, 0.0f);
}

TEST(ShapePainter, LightScalesColoursFromTopToBottom) {
    ShapePainter p(4, 11, 4.0f);
    p.setLight(1.0f, 0.5f);
    p.draw([](glm::vec2) { return -100.0f; }, {{0.8f, 0.8f, 0.8f}});
    EXPECT_NEAR(p.at(1, 0).r, 0.8f, 1e-4f);
    // Row 5 of 0 to 10 is halfway: light 0.75, and 0.75 * 0.8 = 0.6.
    EXPECT_NEAR(p.at(1, 5).r, 0.6f, 1e-4f);
    EXPECT_NEAR(p.at(1, 10).r, 0.4f, 1e-4f);
}

TEST(ShapePainter, BitmapRoundsToBytes) {
    ShapePainter p(2, 1, 2.0f);
    p.paintEach(
        [](glm::vec2 q, glm::vec4) { return q.x < 1.0f ? glm::vec4(1.0f) : glm::vec4(0.5f, 0, 0, 0.5f); });
    const ww::Bitmap b = p.bitmap();
    EXPECT_EQ(b.pixel(0, 0), glm::u8vec4(255, 255, 255, 255));
    // 0.5 * 255 = 127.5 rounds up; truncating would give 127.
    EXPECT_EQ(b.pixel(1, 0), glm::u8vec4(128, 0, 0, 128));
}

}  // namespace
