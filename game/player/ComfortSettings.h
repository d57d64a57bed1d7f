#pragma once

/// The player's comfort settings, kept in the engine's settings store and read by the look, the weapons
/// and the body every frame, so a change on the settings screen applies at once. Absent keys give the
/// game's own defaults.
namespace ComfortSettings {

/// Float key: scales the look sensitivities (`normalSens`, `aimSens`); 1 by default. [Limit: > 0]
inline constexpr const char* kLookSensitivity = "LookSensitivity";
/// Int key: 1 turns looking up and down the other way round; 0 by default.
inline constexpr const char* kInvertLook = "InvertLook";
/// Float key: scales the main camera's fields of view (`normalFOV`, and `aimFOV` with it, so aiming
/// zooms by the same ratio); 1 by default. [Limit: > 0]
inline constexpr const char* kFieldOfView = "FieldOfViewScale";
/// Int key: 0 holds the head still while walking and running; 1 (the default) bobs it.
inline constexpr const char* kHeadBob = "HeadBob";
/// Int key: 1 mirrors the hunt's touch controls (stick on the right, buttons and look pad on the left);
/// 0 by default.
inline constexpr const char* kLeftHandedTouch = "LeftHandedTouch";

/// The current values, defaults filled in and out-of-range values brought back to the default.
float lookSensitivity();
bool invertLook();
float fieldOfViewScale();
bool headBob();
bool leftHandedTouch();

}  // namespace ComfortSettings
