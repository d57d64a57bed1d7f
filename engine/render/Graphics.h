#pragma once

#include <string>

namespace ww {

class Engine;

/// How the window and GL context are made.
struct GraphicsOptions {
    std::string title = "Wildwood Hunt";
    /// The largest window size in screen pixels: the window opens at the largest size of this shape that
    /// fits the display's usable area (without panels and docks). [Limit: >= 1]
    int width = 1280;
    int height = 720;
    /// Open at the size the player last gave the window, and remember it when they resize it (in the
    /// settings store, see WindowSizeMemory). Off for tests and benchmarks, which need a known size.
    bool rememberSize = false;
    /// A GLES 3.0 context instead of GL 3.3 core (what Android uses; Mesa offers both).
    bool gles = false;
    /// Wait for the display between frames.
    bool vsync = true;
    /// Start in desktop fullscreen (F11 toggles it at any time).
    bool fullscreen = false;
    /// Keep the window unmapped (tests and benchmarks).
    bool hidden = false;
    bool resizable = true;
};

/// Opens the window and GL context, marks the device as having a display and adds the Renderer system to
/// `engine`. Returns false, logging why and adding nothing, when no display or context can be had, so the
/// game runs headless. Call once, before the first frame.
bool startGraphics(Engine& engine, const GraphicsOptions& options = {});

}  // namespace ww
