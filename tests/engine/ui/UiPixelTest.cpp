// The UI drawn for real in a hidden 320x180 window, once in a GL 3.3 core and once in a GLES 3.0 context.
// The UI scale there is 0.25, so an image at reference pixels (320,180)-(960,540) covers window pixels
// (80,45)-(240,135).

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/gl/TestWindow.h"

namespace ww::test {
namespace {

// The parameter selects the context: false for GL core, true for GLES. SetUp() prepares a black
// background and one red image, a test adjusts them, and frame() renders one step and returns its
// pixels for the colour probes.
class UiPixels : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // A machine without a display skips, but a display on which no window opens is a failure,
        // so a broken GL setup does not pass as a skip. In both cases GoogleTest leaves out the
        // test body, so the null pointers below are not used.
        if (!displayAvailable())
            GTEST_SKIP() << "no display to open a window on; run under xvfb-run";
        ASSERT_TRUE(openTestWindow(te.engine(), GetParam(), 320, 180))
            << "a display is set but no window opened";
        ui = &startUi(te.engine());
        auto& camera = te.make("Camera").addComponent<Camera>();
        camera.clearFlags = Camera::ClearFlags::SolidColor;
        camera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        canvas = &ww::UiBuilder::canvas(te.scene());
        image =
            &ww::UiBuilder::widget(*canvas, "Image", {0, 0}, {320, 180}, {640, 360}).addComponent<Image>();
        // With the pivot at the top left, the position (320,180) is the image's corner and not its
        // centre.
        image->getComponent<RectTransform>()->pivot = {0.0f, 0.0f};
        image->setColor({1.0f, 0.0f, 0.0f, 1.0f});
    }

    // The request has to come before the step that fulfils it. The callback writes to a local by
    // reference, so it must run inside step(). If no capture arrives the bitmap stays empty, which
    // the tests assert against before probing pixels.
    Bitmap frame() {
        Bitmap out;
        Renderer::find(te.engine())->requestCapture([&out](const Bitmap& b) { out = b; });
        te.step();
        return out;
    }

    // The margin of 15 levels absorbs small rounding differences between the two contexts.
    bool red(const Bitmap& b, int x, int y) const {
        const glm::u8vec4 p = b.pixel(x, y);
        return p.r > 240 && p.g < 15 && p.b < 15;
    }
    bool black(const Bitmap& b, int x, int y) const {
        const glm::u8vec4 p = b.pixel(x, y);
        return p.r < 15 && p.g < 15 && p.b < 15;
    }

    // Owns the scene that the raw pointers below refer to; they are null until SetUp() fills them.
    TestEngine te;
    UiSystem* ui = nullptr;
    SceneObject* canvas = nullptr;
    Image* image = nullptr;
};

TEST_P(UiPixels, ImageOfAColourCoversItsRect) {
    const Bitmap b = frame();
    ASSERT_FALSE(b.empty());
    // The probes lie 2 to 3 px inside the image, and those of the next loop about 3 px outside, so
    // blended edge pixels do not matter.
    for (auto [x, y] : {std::pair{82, 47}, std::pair{160, 90}, std::pair{237, 132}})
        EXPECT_TRUE(red(b, x, y)) << x << "," << y;
    for (auto [x, y] : {std::pair{77, 90}, std::pair{243, 90}, std::pair{160, 42}, std::pair{160, 138}})
        EXPECT_TRUE(black(b, x, y)) << x << "," << y;
}

TEST_P(UiPixels, HorizontalFillOfHalfCoversTheLeftHalf) {
    image->fillMethod = Image::FillMethod::Horizontal;
    // Half of the 160 px width ends at x = 160; the probes at 157 and 163 sit on either side of
    // that edge.
    image->setFillAmount(0.5f);
    const Bitmap b = frame();
    ASSERT_FALSE(b.empty());
    EXPECT_TRUE(red(b, 82, 90));
    EXPECT_TRUE(red(b, 157, 90));
    EXPECT_TRUE(black(b, 163, 90));
    EXPECT_TRUE(black(b, 237, 90));
}

TEST_P(UiPixels, TextIsDrawnInItsColour) {
    // Zero alpha hides the red image, leaving the label as the one thing to see.
    image->setColor({0.0f, 0.0f, 0.0f, 0.0f});
    Text& text = ww::UiBuilder::label(*canvas, "Label", "MMMM", {0.5f, 0.5f}, {0, 0}, {640, 360},
                                      Text::Font::Hud, 200.0f, {0.0f, 1.0f, 0.0f, 1.0f});
    // Without an offset no shadow shows beside the letters to disturb the count.
    text.shadowOffset = {0.0f, 0.0f};
    const Bitmap b = frame();
    ASSERT_FALSE(b.empty());
    // Counts clearly green pixels in the label's 160x90 window area. The threshold of 1000 is
    // about 7 % of its 14400 pixels, so a few stray ones do not pass.
    int green = 0;
    for (int y = 45; y < 135; ++y)
        for (int x = 80; x < 240; ++x)
            if (b.pixel(x, y).g > 200 && b.pixel(x, y).r < 40)
                ++green;
    EXPECT_GT(green, 1000) << "the letters are drawn, through the font atlas";
}

INSTANTIATE_TEST_SUITE_P(Contexts, UiPixels, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Gles3" : "Core33"; });

}  // namespace
}  // namespace ww::test
