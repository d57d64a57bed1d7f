/*
 * Steers an animal in a straight line towards a point that is redrawn from time to time. A
 * subclass calls chooseTarget and then steerToTarget each frame; the two share targetPosition,
 * which the first writes and the second levels to the animal's height. The clip helpers look the
 * AnimationPlayer up on each call.
 */
#include "game/wildlife/RoamingAnimal.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/time/Time.h"

namespace {

/// The rotation whose forward axis points along `direction` on the level, or `current` for no direction.
glm::quat facing(glm::vec3 direction, glm::quat current) {
    if (glm::length(direction) < 1e-5f)
        return current;
    return glm::quatLookAt(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f));
}

/// The normalised linear blend from `a` to `b` by `t`, along the shorter way round.
glm::quat blend(glm::quat a, glm::quat b, float t) {
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative keeps the blend from going the long way round.
    if (glm::dot(a, b) < 0.0f)
        b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

glm::vec3 moveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    const glm::vec3 offset = to - from;
    const float distance = glm::length(offset);
    // With 10 units to go and a step of 2 the offset is scaled by 0.2; once the rest fits into one
    // step the target itself is returned, so it is not overshot.
    return distance <= maxStep || distance < 1e-6f ? to : from + offset * (maxStep / distance);
}

}  // namespace

bool RoamingAnimal::chooseTarget(int minFrames, int maxFrames) {
    // A drawn countdown of 100 makes the next 100 calls return false, and the call after those
    // chooses again.
    if (timethink > 0) {
        --timethink;
        return false;
    }
    // Renewed before the hunter is looked up, so a missing hunter is logged once per countdown and
    // not every frame.
    timethink = ww::Random::scenery().range(minFrames, maxFrames);
    ww::SceneObject* player = ww::findWithTag("Player");
    if (!player) {
        ww::Log::warning("{} on \"{}\": no object tagged \"Player\" to roam around; it keeps its target",
                         typeName(), sceneObject().name());
        return false;
    }
    const glm::vec3 around = player->transform().position();
    targetPosition = {around.x + float(ww::Random::scenery().range(-kTargetSpread, kTargetSpread)), 0.0f,
                      around.z + float(ww::Random::scenery().range(-kTargetSpread, kTargetSpread))};
    return true;
}

void RoamingAnimal::steerToTarget(float turnRate, float speed) {
    const float dt = ww::Engine::of(*this).time().deltaTime();
    ww::Transform& body = transform();
    const glm::vec3 position = body.position();
    targetPosition.y = position.y;
    const glm::quat look = facing(targetPosition - position, body.rotation());
    // At turnRate 5 and a frame of 0.02 s the blend is 0.1; the clamp keeps a long frame from
    // turning past the target.
    body.setRotation(blend(body.rotation(), look, glm::clamp(turnRate * dt, 0.0f, 1.0f)));
    body.setPosition(moveTowards(position, targetPosition, speed * dt));
}

ww::AnimationPlayer* RoamingAnimal::animation() const {
    return getComponent<ww::AnimationPlayer>();
}

bool RoamingAnimal::playing(std::string_view clip) const {
    const ww::AnimationPlayer* player = animation();
    return player && player->isPlaying(clip);
}

void RoamingAnimal::fadeTo(std::string_view clip, float seconds) {
    if (ww::AnimationPlayer* player = animation())
        player->crossFade(clip, seconds);
}
