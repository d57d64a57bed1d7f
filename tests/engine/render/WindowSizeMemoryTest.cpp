/*
 * Checks how a window size is shrunk to fit a display, and how a resized window's size reaches the
 * settings and is picked up at the next start. The fitting cases are plain arithmetic and open
 * nothing. The fixture cases start graphics on a hidden window, and are skipped where there is no
 * display.
 */
#include <gtest/gtest.h>

#include <SDL_video.h>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowSizeMemory.h"
#include "tests/support/TestEngine.h"
#include "tests/support/gl/TestWindow.h"

using namespace ww;

namespace {

struct FitCase {
    glm::ivec2 usable, largest, fitted;
};
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.usable.x << "x" << c.usable.y;
}
class WindowFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFit, IsTheLargestOfItsShapeThatFitsTheUsableArea) {
    EXPECT_EQ(WindowSizeMemory::fitted(GetParam().usable, GetParam().largest), GetParam().fitted);
}

// With room to spare the largest size comes back as it is. For 1366x705 the height binds: 705 /
// 720 of 1280 is 1253.3, giving 1253. For 1024x740 the width comes to 986.7 and 986 is expected,
// so fractions are cut, not rounded.
INSTANTIATE_TEST_SUITE_P(Displays, WindowFit,
                         ::testing::Values(FitCase{{2560, 1400}, {1280, 720}, {1280, 720}},
                                           FitCase{{1280, 720}, {1280, 720}, {1280, 720}},
                                           FitCase{{1024, 768}, {1280, 720}, {1024, 576}},
                                           FitCase{{1366, 705}, {1280, 720}, {1253, 705}},
                                           FitCase{{800, 1280}, {1280, 720}, {800, 450}},
                                           FitCase{{1024, 740}, {1024, 768}, {986, 740}}));

class WindowSizeMemoryTest : public ::testing::Test {
protected:
    // A skip or a failed assertion returns from this helper alone, not from the test. The window
    // then stays null, so callers must check it before going on.
    void open() {
        if (!test::displayAvailable())
            GTEST_SKIP() << "no display to open a window on; run under xvfb-run";
        GraphicsOptions options;
        options.hidden = true;
        options.vsync = false;
        options.rememberSize = true;
        ASSERT_TRUE(startGraphics(world.engine(), options));
        window = Renderer::find(world.engine())->window();
    }
    glm::ivec2 size() const {
        glm::ivec2 s;
        SDL_GetWindowSize(window, &s.x, &s.y);
        return s;
    }

    test::TestEngine world;
    SDL_Window* window = nullptr;
};

TEST_F(WindowSizeMemoryTest, AResizedWindowIsKeptOnceItSettles) {
    open();
    if (!window)
        return;
    SDL_SetWindowSize(window, 900, 500);
    world.stepSeconds(0.3);
    // Nothing is stored 0.3 s after the resize, but by 0.7 s it is, so the settling delay lies
    // between the two.
    EXPECT_FALSE(world.engine().settings().hasKey(WindowSizeMemory::kWidthKey));
    world.stepSeconds(0.4);
    EXPECT_EQ(world.engine().settings().getInt(WindowSizeMemory::kWidthKey), 900);
    EXPECT_EQ(world.engine().settings().getInt(WindowSizeMemory::kHeightKey), 500);
}

TEST_F(WindowSizeMemoryTest, TheNextStartOpensAtTheKeptSize) {
    world.engine().settings().setInt(WindowSizeMemory::kWidthKey, 800);
    world.engine().settings().setInt(WindowSizeMemory::kHeightKey, 450);
    open();
    if (!window)
        return;
    EXPECT_EQ(size(), glm::ivec2(800, 450));
}

}  // namespace
