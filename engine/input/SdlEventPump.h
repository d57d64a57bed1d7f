#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/platform/FramePhase.h"

namespace ww {

class Device;
class Input;
class VirtualInput;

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
    /// Feeds `input`, applies the pointer capture `virtualInput` asks for and asks `device` to quit on a quit
    /// event. Add it once per run as an engine system, headless too: without SDL's events it stays idle.
    SdlEventPump(Input& input, const VirtualInput& virtualInput, Device& device);
    ~SdlEventPump() override;

    void runPhase(FramePhase phase) override;

    /// The window size used for touch positions when no window exists (tests feeding events). Pixels.
    void setFallbackWindowSize(glm::vec2 size) { m_fallbackSize = size; }

private:
    struct Controllers;

    void pump();
    void applyPointerCapture();

    Input& m_input;
    const VirtualInput& m_virtualInput;
    Device& m_device;
    std::unique_ptr<Controllers> m_controllers;
    glm::vec2 m_fallbackSize{1280.0f, 720.0f};
};

}  // namespace ww
