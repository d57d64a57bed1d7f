#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class Animator;
class NavAgent;
}  // namespace ww

/// Lets an animal step round when it turns sharply on the spot (a patrol turning back at a way point, a
/// boar swinging away from a wall) instead of spinning on still legs: every frame it measures how fast the
/// object's heading changes and how fast the agent moves over the ground. Turning faster than `sharpTurn`
/// while slower than `slowerThan` sets the controller's bool "turning", whose "turn" state steps round, and
/// plays that state the faster the faster the animal turns. The bool stays set for `hold` seconds after the
/// last sharp frame, so a turn that eases for a moment does not flicker in and out of the clip.
class AnimalTurn : public ww::Component {
public:
    ww::Ref<ww::NavAgent> agent;
    ww::Ref<ww::Animator> animator;
    /// Heading change that counts as a sharp turn, degrees a second.
    float sharpTurn = 50.0f;
    /// Ground speed under which a turn is on the spot, metres a second.
    float slowerThan = 0.7f;
    /// Heading change at which the turn clip plays at speed 1, degrees a second. [Limit: > 0]
    float clipRate = 120.0f;
    /// Seconds "turning" stays set after the last sharp frame.
    float hold = 0.3f;

    void onUpdate() override;

private:
    float m_lastYaw = 0.0f;
    bool m_measured = false;
    float m_sinceSharp = 1e9f;
};
