#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "engine/core/Component.h"

namespace ww {
class AnimationPlayer;
}

/// What the roaming animals share: an animal without navigation that heads straight for a target point
/// picked at random around the hunter, keeping its own height (no path, no collisions, no gravity), and
/// plays named clips on its object's AnimationPlayer. Place them only where a straight line at a constant
/// height holds: over open water, or low in the air.
class RoamingAnimal : public ww::Component {
public:
    /// Current target point; its height is the animal's own.
    glm::vec3 targetPosition{0.0f};
    /// Frames left until the next target is chosen; 0 at start, so the first frame chooses one.
    int timethink = 0;

protected:
    /// Half-width of the square around the hunter where targets lie, units: each of x and z is the hunter's
    /// plus a whole number from -400 to 399.
    static constexpr int kTargetSpread = 400;

    /// Counts `timethink` down, or when it has run out picks a new target around the object tagged
    /// "Player" and a new countdown from `minFrames` to `maxFrames` - 1. Returns whether a target was
    /// chosen; without a hunter it logs, keeps the old target and counts down again.
    bool chooseTarget(int minFrames, int maxFrames);
    /// Turns towards the target by the fraction `turnRate` × dt of the way and moves towards it by at most
    /// `speed` × dt, both in scaled time, after bringing the target to the animal's height.
    void steerToTarget(float turnRate, float speed);

    /// Whether the object's clip `clip` plays (false without an AnimationPlayer).
    bool playing(std::string_view clip) const;
    /// Cross-fades the object's AnimationPlayer to `clip` over `seconds`; nothing without one.
    void fadeTo(std::string_view clip, float seconds);

private:
    ww::AnimationPlayer* animation() const;
};
