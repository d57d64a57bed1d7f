#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace ww {

class Input;
class Time;

/// The game's virtual axes and buttons, the single place gameplay reads player intent from.
///
/// Axes: "Horizontal", "Vertical" (-1..1, right and forward positive), "Mouse X", "Mouse Y" (smoothed look
/// speed, right and up positive; the look components turn by axis x sensitivity x dt degrees, so a value of
/// 60 turns 180 degrees per second at their normal sensitivity) and "CycleWeapons" (-1..1: previous / next).
/// Buttons: "Jump", "Crouch", "CycleWeapons", "Aim", "ThrowGrenade", "Melee", and for desktop and game
/// controllers "Fire", "Zoom" and "Reload", which the HUD may read beside its touch buttons.
///
/// Each value combines three sources every frame:
///  - values set directly (`setAxis`, `setButton`, `addLookDelta`) by the on-screen controls, the automation
///    script and tests; a set value holds until it is set again;
///  - the desktop mapping: WASD / arrows (Shift runs), mouse motion while the pointer is captured, the wheel
///    and Q / E for cycling, keys and mouse buttons for the buttons (see VirtualInput.cpp for the table);
///  - game controllers: left stick moves, right stick looks, face buttons, shoulders and triggers.
/// Movement axes are clamped to -1..1; look axes are not.
///
/// `button` and the movement axes read their sources live. Button edges and the smoothed look are worked out
/// once per frame, on the first `buttonDown` / `buttonUp` / look read of the frame (gameplay reads in its
/// updates, after the input phase), so widgets that set values during the input phase count in the same
/// frame. A press and release between two reads still gives one `buttonDown` and one `buttonUp`; reading an
/// edge between frames reads the frame just finished.
///
/// An unknown name logs an error (once per name) and reads as 0 / false.
class VirtualInput {
public:
    /// Tuning of the desktop and controller mappings. Plain values; change them at any time.
    struct Tuning {
        /// Look speed per pixel per second of captured mouse motion; 0.05 turns the view 0.15 degrees per
        /// pixel at the look components' normal sensitivity.
        float mouseSensitivity = 0.05f;
        /// Look speed per pixel per second of look-pad drag (`addLookDelta`).
        float touchLookSensitivity = 0.1f;
        /// Look speed at full deflection of the right stick.
        float gamepadLookSpeed = 60.0f;
        /// Seconds for the look axes to cover 63% of a change. [Limit: >= 0; 0 is raw]
        float lookSmoothing = 0.04f;
        /// Stick deflection below which a stick reads as centred. [Limit: 0..0.9]
        float stickDeadZone = 0.2f;
        /// Movement-key value without Shift: below the 0.9 at which the hunter runs, so keys walk.
        float keyWalkValue = 0.8f;
    };

    VirtualInput(const Input& input, const Time& time);

    /// The axis `name` this frame.
    float axis(std::string_view name) const;
    /// Whether button `name` is held / went down this frame / went up this frame.
    bool button(std::string_view name) const;
    bool buttonDown(std::string_view name) const;
    bool buttonUp(std::string_view name) const;

    /// Sets the direct value of axis `name` (on-screen joystick, bot, tests); it holds until set again.
    void setAxis(std::string_view name, float value);
    /// Holds or releases button `name` directly; it stays so until set again.
    void setButton(std::string_view name, bool held);
    /// Adds a look-pad drag of `pixels` (window pixels, y downwards) for this frame; it becomes look speed
    /// through `Tuning::touchLookSensitivity` and is smoothed like the mouse.
    void addLookDelta(glm::vec2 pixels);
    /// Releases every directly set button and zeroes every directly set axis (controls hidden, scene left).
    void clearDirect();

    /// Whether mouse motion turns the view: on during play, off in menus. The event pump applies it to the
    /// window as relative mouse mode (hidden, confined pointer) when a window exists.
    void setPointerCaptured(bool captured) { m_captured = captured; }
    bool pointerCaptured() const { return m_captured; }

    /// The names this class knows, for error messages and the automation script.
    static const std::vector<std::string_view>& axisNames();
    static const std::vector<std::string_view>& buttonNames();

    Tuning tuning;

private:
    struct Button {
        bool direct = false;
        // A direct press not yet combined, and the frame it came in (older ones are dropped).
        bool pendingDown = false;
        uint64_t pendingFrame = 0;
        bool held = false, down = false, up = false;  // as of the last edge update
    };
    static constexpr size_t kAxes = 5;
    static constexpr size_t kButtons = 9;

    int axisIndex(std::string_view name) const;
    int buttonIndex(std::string_view name) const;
    /// Work out this frame's button edges / smoothed look, once per frame.
    void syncButtons() const;
    void syncLook() const;
    float mappedAxis(size_t axis) const;
    /// Whether the desktop or controller mapping holds `button` now, or pressed it during this frame.
    bool mappedButton(size_t button, bool pressedThisFrame) const;
    void reportUnknown(std::string_view kind, std::string_view name,
                       const std::vector<std::string_view>& known) const;

    const Input& m_input;
    const Time& m_time;
    bool m_captured = false;
    std::array<float, kAxes> m_direct{};
    mutable std::array<Button, kButtons> m_buttons{};
    mutable glm::vec2 m_lookPadPending{0.0f};
    mutable glm::vec2 m_look{0.0f};  // smoothed mapped look speed
    mutable uint64_t m_buttonsFrame = ~uint64_t(0), m_lookFrame = ~uint64_t(0);
    mutable double m_lookTime = 0.0;
    mutable std::vector<std::string> m_reported;  // unknown names already logged
};

}  // namespace ww
