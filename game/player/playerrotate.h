#pragma once

#include "engine/core/Component.h"

/// Turns the hunter's body left and right with the "Mouse X" look axis; slower while "Aim" is held. The
/// body's pitch and roll stay 0 (the view camera's `camerarotate` tilts up and down).
class playerrotate : public ww::Component {
public:
    /// Sensitivity of this frame: `aimSens` while aiming, else `normalSens`.
    float sensitivityX = 6.0f;
    float aimSens = 2.0f;
    float normalSens = 6.0f;
    /// Yaw step of this frame, degrees; positive turns right.
    float rotationX = 0.0f;
    /// Extra factors of the turn.
    float speed = 1.0f;
    float smooth = 0.5f;

    void onUpdate() override;
};
