#pragma once

namespace ww {

class Engine;
class UiSystem;

/// Starts the UI for `engine` (headless or windowed): lays out and routes pointers to widgets every frame,
/// and draws them through the renderer's overlay once a renderer exists. Call once after making the engine
/// and after `startGraphics` (systems are torn down in reverse order, and the UI frees its GL objects while
/// the context still exists); a second call returns the running system.
UiSystem& startUi(Engine& engine);

}  // namespace ww
