#pragma once

#include <vector>

#include "game/player/HitscanGun.h"

/// The machine gun (slot 2): fires while the fire flag is held at the pace of its fire clip, aims, and
/// shows the rounds left in its magazine with up to eight round models. A nearly empty magazine (1 to 6
/// rounds) or a short reserve (under 6) takes the second, quicker reload.
class machinegun : public HitscanGun {
public:
    /// The eight visible round models, first to last.
    std::vector<ww::Ref<ww::SceneObject>> bullets;
    /// The round model to go next.
    int nextbullet = 7;
    std::string reload2Anim = "reload2";
    ww::AudioClipPtr reload2Sound;

    void reload() override;

protected:
    void fire() override;
    void onPose(Pose pose) override;
    bool crosshairShown() const override { return weaponnextfield != weaponaimFOV; }

private:
    void showRounds();
};
