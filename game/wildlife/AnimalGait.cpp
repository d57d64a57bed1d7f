#include "game/wildlife/AnimalGait.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"

namespace {

/// Slowest the walk plays while the animal still creeps along, so a stopping step still reads as a step.
constexpr float kSlowestStride = 0.3f;

}  // namespace

void AnimalGait::onUpdate() {
    if (!agent || !animator)
        return;
    glm::vec3 v = agent->velocity();
    v.y = 0.0f;
    const float speed = glm::length(v);
    animator->setFloat("speed", speed);
    animator->setStateSpeed("walk", std::max(speed / walkSpeed, kSlowestStride));
}
