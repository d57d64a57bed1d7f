#pragma once

#include "engine/core/Component.h"

/// The slowly turning menu camera rig: it keeps the screen awake and turns its object about its own up
/// axis by `kDegreesPerSecond` of scaled time.
class MenuCameraRotate : public ww::Component {
public:
    /// Turning speed, degrees per second of scaled game time.
    static constexpr float kDegreesPerSecond = 7.0f;

    void onStart() override;
    void onUpdate() override;
};
