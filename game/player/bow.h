#pragma once

#include "game/player/ArrowLauncher.h"

/// The bow (slot 0): fires only while aimed. Aiming draws the string (the "aim" clip) and only when the
/// draw has finished may it loose; letting go of the aim lowers it again ("unaim") and it cannot fire.
class bow : public ArrowLauncher {
public:
    /// The grenade and melee gate.
    bool canfire2 = true;
    ww::AudioClipPtr aimSound;
    std::string aimAnim = "aim", unaimAnim = "unaim";

protected:
    void onReady() override;
    void afterPose() override;
    void onRefilled() override;
    bool crosshairShown() const override { return false; }
    bool& actionGate() override { return canfire2; }

private:
    ww::Routine aim(bool aiming);
};
