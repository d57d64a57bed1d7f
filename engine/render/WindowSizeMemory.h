#pragma once

#include <glm/ext/vector_int2.hpp>
#include <optional>

#include "engine/platform/FramePhase.h"

struct SDL_Window;

namespace ww {

class Engine;
class SettingsStore;

/// The window's size from one run to the next: once the player has resized the window and left it so for
/// half a second, its size goes into the settings store ("WindowWidth", "WindowHeight"), and the next start
/// opens at it. Fullscreen and maximised sizes are not kept: they say nothing of the window the player
/// wants back. Added by `startGraphics` when asked to remember the size.
class WindowSizeMemory : public EngineSystem {
public:
    WindowSizeMemory(Engine& engine, SDL_Window* window);

    /// The largest size of the shape of `largest` (16:9 for 1280x720) no bigger than `largest` that fits
    /// `usable`. [Limit: all sizes >= 1]
    static glm::ivec2 fitted(glm::ivec2 usable, glm::ivec2 largest);
    /// The size kept from an earlier run, shrunk to `usable` where it no longer fits; nothing when none
    /// was kept.
    static std::optional<glm::ivec2> remembered(const SettingsStore& settings, glm::ivec2 usable);

    /// Poll phase: looks at the window's size.
    void runPhase(FramePhase phase) override;

    /// The settings keys and how long a size must hold before it is kept, in seconds of real time.
    static constexpr const char* kWidthKey = "WindowWidth";
    static constexpr const char* kHeightKey = "WindowHeight";
    static constexpr double kSettleSeconds = 0.5;

private:
    Engine& m_engine;
    SDL_Window* m_window;
    glm::ivec2 m_seen;
    double m_seenSince = 0.0;
    bool m_kept = true;
};

}  // namespace ww
