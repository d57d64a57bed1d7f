/*
 * Checks the environment for a display and starts graphics in a hidden window.
 */
#include "tests/support/gl/TestWindow.h"

#include <cstdlib>

#include "engine/render/Graphics.h"

namespace ww::test {

bool displayAvailable() {
    // Only presence counts, even of an empty value; no connection is tried.
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
}

bool openTestWindow(Engine& engine, bool gles, int width, int height) {
    GraphicsOptions options;
    options.gles = gles;
    options.hidden = true;
    options.vsync = false;
    options.width = width;
    options.height = height;
    return startGraphics(engine, options);
}

}  // namespace ww::test
