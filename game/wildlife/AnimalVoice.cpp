/*
 * Drives two independent sounds from one frame update: a footfall loop switched and pitched by the
 * agent's horizontal speed, and single calls released by a countdown. The loop is only prepared at
 * start, so the update alone decides when it sounds.
 */
#include "game/wildlife/AnimalVoice.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

using namespace ww;

namespace {

/// Below this ground speed the animal stands and its steps fall silent, metres per second.
constexpr float kStanding = 0.3f;

}  // namespace

void AnimalVoice::onStart() {
    // The first wait can be much shorter than later ones: 3.6 to 35 s with the default intervals,
    // then 12 to 35 s.
    m_untilCall = Random::range(minCallInterval * 0.3f, maxCallInterval);
    if (stepSource && steps) {
        stepSource->setClip(steps);
        stepSource->setLoop(true);
    }
}

void AnimalVoice::onUpdate() {
    glm::vec3 v = agent ? agent->velocity() : glm::vec3(0.0f);
    v.y = 0.0f;
    const float speed = glm::length(v);
    if (stepSource && steps) {
        const bool walking = speed > kStanding;
        if (walking && !stepSource->isPlaying())
            stepSource->play();
        else if (!walking && stepSource->isPlaying())
            stepSource->stop();
        // With the default walkSpeed of 1.5, a speed of 2.25 gives pitch 1.5, while anything from
        // 3 up stays at 2.
        stepSource->setPitch(std::clamp(speed / walkSpeed, 0.5f, 2.0f));
    }
    m_untilCall -= Engine::current().time().deltaTime();
    if (m_untilCall <= 0.0f && call && voiceSource) {
        voiceSource->playOneShot(call);
        m_untilCall = Random::range(minCallInterval, maxCallInterval);
    }
}
