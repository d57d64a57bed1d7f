#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/scene/FramePhase.h"

namespace ww {

class Engine;

/// Feeds the engine's Input from SDL's event queue once per frame (FramePhase::Poll): keys (scancodes,
/// the Android back button as Key::AndroidBack), mouse position, buttons, wheel and relative motion,
/// fingers from SDL's touch events, window focus, quit, and game controllers (opened as they are plugged
/// in, merged into Input::gamepad()). It also applies VirtualInput::pointerCaptured() as SDL relative mouse
/// mode while a window exists.
///
/// Mouse events SDL synthesises from touches (which == SDL_TOUCH_MOUSEID) are dropped, so a finger is never
/// counted twice. Touch positions are window coordinates, like the mouse's.
///
/// Without SDL's event subsystem (a headless run that never started video) it does nothing.
class SdlEventPump : public EngineSystem {
public:
    explicit SdlEventPump(Engine& engine);
    ~SdlEventPump() override;

    void runPhase(FramePhase phase) override;

    /// The window size used for touch positions when no window exists (tests feeding events). Pixels.
    void setFallbackWindowSize(glm::vec2 size) { m_fallbackSize = size; }

private:
    struct Controllers;

    void pump();
    void applyPointerCapture();

    Engine& m_engine;
    std::unique_ptr<Controllers> m_controllers;
    glm::vec2 m_fallbackSize{1280.0f, 720.0f};
};

/// Adds the SDL event pump to `engine`. Call once per run, headless too: without video it stays idle.
SdlEventPump& startInput(Engine& engine);

}  // namespace ww
