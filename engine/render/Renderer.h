#pragma once

#include <functional>
#include <glm/ext/vector_int2.hpp>
#include <memory>
#include <string>

#include "engine/platform/FramePhase.h"
#include "engine/render/Bitmap.h"

struct SDL_Window;

namespace ww {

class Engine;

/// The system that draws each frame (FramePhase::Draw): cameras with a target texture, then the screen
/// cameras in order of depth (sky, shadows, opaque, transparent), then the overlays in order, then pending
/// captures and screenshots, then the swap. Made by `startGraphics`; absent in headless runs.
class Renderer : public EngineSystem {
public:
    /// Takes over `window` and its current GL `context` (an SDL_GLContext).
    Renderer(Engine& engine, SDL_Window* window, void* context, bool gles);
    ~Renderer() override;

    /// The engine's renderer, or null when it runs headless.
    static Renderer* find(Engine& engine);

    /// Draws `draw` every frame after the 3D, lower `order` first (the UI at 0, ad overlays above). The GL
    /// viewport is the whole drawable area and depth testing is off. Returns an id for `removeOverlay`.
    int addOverlay(int order, std::function<void()> draw);
    /// Stops drawing the overlay `id`; unknown ids are ignored.
    void removeOverlay(int id);

    /// Writes a PNG of the next drawn frame (overlays included) to `path`, before it is shown.
    void requestScreenshot(std::string path);
    /// Calls `done` with the pixels of the next drawn frame, top row first.
    void requestCapture(std::function<void(const Bitmap&)> done);

    /// Size of the window's drawable area in pixels (the UI scales from it).
    glm::ivec2 drawableSize() const;
    /// Draw calls issued for the last frame's 3D (sky, shadow map and camera passes; overlays not counted).
    int drawCalls() const;
    /// Whether the context is GLES 3.0 rather than GL 3.3 core.
    bool isGles() const;
    /// "#version 330 core" or "#version 300 es", for the UI's shaders.
    const char* glslVersion() const;
    /// The window and its SDL_GLContext, for platform code that needs them (the ImGui backends).
    SDL_Window* window() const;
    void* glContext() const;

    /// Makes the renderer's own GPU objects again after the platform lost and remade the GL context; meshes,
    /// textures and render targets upload again on their next use.
    void recreateGpuResources();

    /// Draws one frame now and shows it (what the Draw phase does).
    void drawFrame();
    /// Draw phase: toggles fullscreen on F11, then draws the frame.
    void runPhase(FramePhase phase) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace ww
