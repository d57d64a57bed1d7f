#include "game/wildlife/AnimalTurn.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace {

/// Slowest and fastest the turn clip plays, so a slow turn still steps and a whip-round does not blur.
constexpr float kSlowestStep = 0.6f;
constexpr float kFastestStep = 2.0f;

}  // namespace

void AnimalTurn::onUpdate() {
    const float dt = ww::Engine::of(*this).time().deltaTime();
    const glm::vec3 f = transform().forward();
    const float yaw = glm::degrees(std::atan2(-f.x, -f.z));
    if (!m_measured || dt <= 0.0f) {
        m_lastYaw = yaw;
        m_measured = true;
        return;
    }
    // The heading change the short way round, degrees a second.
    const float rate = std::abs(std::remainder(yaw - m_lastYaw, 360.0f)) / dt;
    m_lastYaw = yaw;
    glm::vec3 v = agent ? agent->velocity() : glm::vec3(0.0f);
    v.y = 0.0f;
    if (rate > sharpTurn && glm::length(v) < slowerThan)
        m_sinceSharp = 0.0f;
    else
        m_sinceSharp += dt;
    if (!animator)
        return;
    animator->setBool("turning", m_sinceSharp <= hold);
    if (m_sinceSharp == 0.0f)
        animator->setStateSpeed("turn", std::clamp(rate / clipRate, kSlowestStep, kFastestStep));
}
