/*
 * While the body stays in the trigger, each callback writes the climb direction, the point of the
 * axis level with the body and the way to face into its playercontroller, whose climb step reads
 * them; leaving clears only the flag.
 */
#include "game/player/Ladder.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/player/playercontroller.h"

using namespace ww;

namespace {

playercontroller* hunter(Collider& other) {
    SceneObject& object = other.sceneObject();
    return object.compareTag("Player") ? object.getComponent<playercontroller>() : nullptr;
}

}  // namespace

void Ladder::onTriggerStay(Collider& other) {
    playercontroller* body = hunter(other);
    if (!body || !bottom || !top)
        return;
    const glm::vec3 from = bottom->transform().position(), to = top->transform().position();
    const glm::vec3 at = body->transform().position();
    body->climbladder = true;
    body->climbdirection = glm::normalize(to - from);
    // The point of the axis at the hunter's height: the axis's x and z there, the hunter's own y.
    const float t = to.y == from.y ? 0.0f : std::clamp((at.y - from.y) / (to.y - from.y), 0.0f, 1.0f);
    // With the foot at y 0 and the head at y 4, a body at y 1 gives t = 0.25, a quarter of the way
    // along a leaning axis.
    const glm::vec3 axis = glm::mix(from, to, t);
    body->ladderposition = {axis.x, at.y, axis.z};
    body->ladderforward = -transform().forward();
}

void Ladder::onTriggerExit(Collider& other) {
    if (playercontroller* body = hunter(other))
        body->climbladder = false;
}
