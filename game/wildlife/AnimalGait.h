#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class Animator;
class NavAgent;
}  // namespace ww

/// Keeps an animal's walk in step with its agent: every frame it gives the controller the ground speed as
/// the float "speed" (which chooses between standing and walking) and plays the "walk" state at the
/// agent's speed over the speed the clip was keyed for, so the hooves do not slide.
class AnimalGait : public ww::Component {
public:
    ww::Ref<ww::NavAgent> agent;
    ww::Ref<ww::Animator> animator;
    /// Ground speed at which the walk clip plays at speed 1, metres per second. [Limit: > 0]
    float walkSpeed = 1.5f;

    void onUpdate() override;
};
