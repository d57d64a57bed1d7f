#include "engine/render/WindowSizeMemory.h"

#include <SDL_video.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/platform/SettingsStore.h"
#include "engine/scene/Engine.h"

namespace ww {

namespace {

// Smaller than this, nothing on screen can be read or pressed.
constexpr glm::ivec2 kSmallest{320, 180};

glm::ivec2 windowSize(SDL_Window* window) {
    glm::ivec2 size{0, 0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

}  // namespace

WindowSizeMemory::WindowSizeMemory(Engine& engine, SDL_Window* window)
    : m_engine(engine), m_window(window), m_seen(windowSize(window)) {}

glm::ivec2 WindowSizeMemory::fitted(glm::ivec2 usable, glm::ivec2 largest) {
    // Scale the largest size down by the tighter of the two sides, keeping its shape.
    const double scale = std::min({1.0, double(usable.x) / largest.x, double(usable.y) / largest.y});
    return {std::max(1, int(largest.x * scale)), std::max(1, int(largest.y * scale))};
}

std::optional<glm::ivec2> WindowSizeMemory::remembered(const SettingsStore& settings, glm::ivec2 usable) {
    const glm::ivec2 kept{settings.getInt(kWidthKey), settings.getInt(kHeightKey)};
    if (kept.x <= 0 || kept.y <= 0)
        return std::nullopt;
    return glm::max(glm::min(kept, usable), glm::min(kSmallest, usable));
}

void WindowSizeMemory::runPhase(FramePhase phase) {
    if (phase != FramePhase::Poll)
        return;
    const double now = m_engine.time().realtimeSinceStartup();
    const glm::ivec2 size = windowSize(m_window);
    if (size != m_seen) {
        m_seen = size;
        m_seenSince = now;
        m_kept = false;
        return;
    }
    // A drag resizes the window every frame: keep only the size the player settled on.
    if (m_kept || now - m_seenSince < kSettleSeconds)
        return;
    m_kept = true;
    if (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED))
        return;
    m_engine.settings().setInt(kWidthKey, size.x);
    m_engine.settings().setInt(kHeightKey, size.y);
}

}  // namespace ww
