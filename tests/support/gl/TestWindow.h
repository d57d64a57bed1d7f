#pragma once

namespace ww {
class Engine;
}

namespace ww::test {

/// Whether a display server can be reached (X11, Wayland, or an SDL video driver named by hand).
bool displayAvailable();

/// Opens a hidden `width` x `height` window on `engine` without vsync, in a GLES 3.0 context when `gles`
/// is set, else GL 3.3 core. Returns whether it opened. Pixel tests skip when `displayAvailable()` is false.
bool openTestWindow(Engine& engine, bool gles, int width, int height);

}  // namespace ww::test
