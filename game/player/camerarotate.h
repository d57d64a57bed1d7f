#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HUDMenuController;

/// Tilts the view camera up and down with the "Mouse Y" look axis, within `minimumY`..`maximumY`, slower
/// while "Aim" is held; kicks it upwards on `dorecoil` (a hurt body, a gun's shot). On a desktop it keeps
/// the pointer captured for mouse look while enabled and, in a forest level, while the HUD is the screen
/// shown (the pause and end screens get the pointer back); Escape lets the pointer go (and takes it back).
class camerarotate : public ww::Component {
public:
    /// Sensitivity of this frame: `aimSens` while aiming, else `normalSens`.
    float sensitivityY = 6.0f;
    /// Pitch limits, degrees.
    float minimumY = -70.0f;
    float maximumY = 70.0f;
    /// Accumulated pitch, degrees; positive looks up. Kept for the component's life.
    float rotationY = 0.0f;
    float aimSens = 2.0f;
    float normalSens = 6.0f;
    /// Extra factors of the tilt.
    float speed = 1.0f;
    float smooth = 0.5f;
    /// Set while the player has let the pointer go with Escape; cleared when the look is disabled (paused).
    bool stop = false;

    /// Raises the view by frame time x `recoil` x 20 degrees, unclamped: the next frame's clamp brings a
    /// kick beyond the limits back.
    void dorecoil(float recoil);

    const ww::OperationTable* operations() const override;
    void onUpdate() override;
    void onDisable() override;

private:
    /// The level's HUD, shown or not; none on a sandbox.
    ww::Ref<HUDMenuController> m_hud;
    /// How many components the engine held when the last look for a hidden HUD found none.
    size_t m_componentsSeen = 0;
};
