/*
 * Opens an SDL window with a GL or GLES context and hands both to the engine as a Renderer system,
 * or returns false so the game can run without a display. The order matters: the video subsystem
 * starts first, the context attributes are set before the window exists, and the device is marked
 * and systems are added only once the context has passed its version check. A failure after the
 * subsystem has started destroys whatever was made and shuts the subsystem down again.
 */
#include "engine/render/Graphics.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <glm/ext/vector_int2.hpp>

#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowSizeMemory.h"
#include "engine/scene/Engine.h"

namespace ww {

namespace {

void askForContext(bool gles) {
    // SDL reads these attributes when it creates a window and context, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

Uint32 windowFlags(const GraphicsOptions& o) {
    // No high-DPI drawable: window and drawable pixels stay the same, as pointer positions assume.
    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (o.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (o.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return flags;
}

// False (with the reason logged) when the context is older than what the shaders are written for.
bool contextIsRecentEnough(bool gles) {
    // Needs a current context. The number is ten times the major version plus the minor, so 3.3
    // reads as 33.
    const int version = epoxy_gl_version();
    // The kind has to match as well as the number: a desktop 4.6 context (46) is refused when GLES
    // was asked for.
    if (gles == !epoxy_is_desktop_gl() && version >= (gles ? 30 : 33))
        return true;
    Log::warning("Graphics: the context is {} {}.{}, the renderer needs {}; running headless",
                 epoxy_is_desktop_gl() ? "GL" : "GLES", version / 10, version % 10,
                 gles ? "GLES 3.0" : "GL 3.3 core");
    return false;
}

// The usable area of the first display (without panels and docks), or the largest size when the display
// cannot say.
glm::ivec2 usableArea(const GraphicsOptions& o) {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0)
        return {o.width, o.height};
    return {area.w, area.h};
}

glm::ivec2 openingSize(Engine& engine, const GraphicsOptions& o, glm::ivec2 usable) {
    // A remembered size wins; without one, the size from the options is used, raised to at least 1
    // by 1.
    if (o.rememberSize)
        if (auto kept = WindowSizeMemory::remembered(engine.settings(), usable))
            return *kept;
    return WindowSizeMemory::fitted(usable, {std::max(1, o.width), std::max(1, o.height)});
}

// The window's frame counts against the usable area too, but its size is only known once the window
// exists: shrink a window whose frame would push it off the area.
void fitFrame(SDL_Window* window, glm::ivec2 usable) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
        return;
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // With borders of 1 left, 1 right, 30 top and 1 bottom, a 1280x720 window takes up 1282x751.
    const glm::ivec2 framed = size + glm::ivec2(left + right, top + bottom);
    if (framed.x <= usable.x && framed.y <= usable.y)
        return;
    // The frame's share comes off the area first: in the example above, a usable 1280x740 leaves
    // 1278x709 for the window itself.
    const glm::ivec2 inside = WindowSizeMemory::fitted(usable - (framed - size), size);
    SDL_SetWindowSize(window, inside.x, inside.y);
    // The window was centred for its old size, so it is centred again for the new one.
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace

bool startGraphics(Engine& engine, const GraphicsOptions& options) {
    // A second call counts as success, but its options are ignored.
    if (Renderer::find(engine)) {
        Log::warning("Graphics: startGraphics was called twice; the first window is kept");
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::info("Graphics: no display ({}); running headless", SDL_GetError());
        return false;
    }
    askForContext(options.gles);
    const glm::ivec2 usable = usableArea(options);
    const glm::ivec2 size = openingSize(engine, options, usable);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.x, size.y, windowFlags(options));
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    // The checks run left to right: a failed window leaves the context null, and the version can
    // only be asked once the context is current.
    if (!context || SDL_GL_MakeCurrent(window, context) != 0 || !contextIsRecentEnough(options.gles)) {
        Log::info("Graphics: no {} window ({}); running headless", options.gles ? "GLES 3.0" : "GL 3.3",
                  SDL_GetError());
        // The context goes before the window it was made for, and either may be null here
        // depending on which step failed.
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // Desktop fullscreen has no frame to make room for.
    if (!options.fullscreen)
        fitFrame(window, usable);
    int width = 0, height = 0;
    // Asked again because the size may differ from the one requested, for instance after fitFrame.
    SDL_GetWindowSize(window, &width, &height);
    Log::info("Graphics: {} on {}, a {}x{} window", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)), width, height);
    engine.device().setHasDisplay(true);
    engine.addSystem<Renderer>(engine, window, context, options.gles);
    if (options.rememberSize)
        engine.addSystem<WindowSizeMemory>(engine, window);
    return true;
}

}  // namespace ww
