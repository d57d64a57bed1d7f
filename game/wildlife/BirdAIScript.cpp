// The ground bird's states are read every frame: Idle and walk until it is shot, then (for a two-shot bird)
// Alert for 3 s or straight to run, which it keeps; it stays at the escape point once there.

#include "game/wildlife/BirdAIScript.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

using namespace ww;

namespace {

constexpr float kFade = 0.25f;
constexpr float kFlightPace = 0.7f;

// Adds the parent before its children, depth first, so the container itself always lands in entry
// 0 and the walkable points start at 1.
void collect(SceneObject& o, std::vector<Ref<SceneObject>>& out) {
    out.emplace_back(o);
    for (Transform* child : o.transform().children())
        collect(child->sceneObject(), out);
}

}  // namespace

// A two-shot bird only changes state here. Until OneShotInvoke sets deadState to OneShot 2 s
// later, further shots take the same branch and do not kill it.
void BirdAIScript::Death() {
    if (deadState == DeadState::TwoShot) {
        // The integer range leaves out its upper end, so the draw is 0 or 1: 1 runs at once, 0
        // goes through Alert first.
        Anim = Random::range(0, 2) == 1 ? AnimState::run : AnimState::Alert;
        invoke("OneShotInvoke", 2.0f);
        return;
    }
    // Another hit can arrive while the bird is already being destroyed; without this check it
    // would leave a second body.
    if (sceneObject().isDestroying())
        return;
    if (deadBody)
        instantiate(*deadBody, transform().position() + glm::vec3(0.0f, flightHeight(), 0.0f),
                    transform().rotation());
    destroy(sceneObject());
}

// Compares the current height of "Body" over the object with the one measured in onStart. If it
// rested at 0.5 m and the clip now holds it at 3.5 m, the result is 3 m. A pose lower than the
// resting one gives 0, so the dead body is not placed below the bird's own position.
float BirdAIScript::flightHeight() const {
    const SceneObject* body = sceneObject().findChild("Body");
    if (!body)
        return 0.0f;
    return std::max(0.0f, body->transform().position().y - transform().position().y - m_bodyHeight);
}

void BirdAIScript::ActivateRun() {
    Anim = AnimState::run;
}

void BirdAIScript::OneShotInvoke() {
    deadState = DeadState::OneShot;
}

void BirdAIScript::Damage(float amount) {
    (void)amount;
    Death();
}

void BirdAIScript::onStart() {
    if (NavAgent* agent = getComponent<NavAgent>())
        m_agent = *agent;
    if (AnimationPlayer* anim = sceneObject().getComponentInChildren<AnimationPlayer>())
        m_anim = *anim;
    waypointIndex = 1;
    if (const SceneObject* body = sceneObject().findChild("Body"))
        m_bodyHeight = body->transform().position().y - transform().position().y;
    if (WayPointContainer) {
        // The list is rebuilt from the container, so entries it held before do not mix with the
        // gathered ones.
        waypoint.clear();
        collect(*WayPointContainer, waypoint);
        // The container is always collected, so a size of 1 means there is nothing to walk to.
        if (waypoint.size() < 2)
            Log::warning(
                "BirdAIScript on \"{}\": way point container \"{}\" has no children; give it one child "
                "per way point",
                sceneObject().path(), WayPointContainer->path());
    }
}

void BirdAIScript::onUpdate() {
    // Without an agent no state is acted on, not even the clip changes.
    if (!m_agent)
        return;
    switch (Anim) {
        case AnimState::walk:
            walk();
            break;
        case AnimState::Idle:
            fadeTo(AnimationIdle);
            m_agent->stop();
            break;
        case AnimState::Alert:
            if (CanFly)
                alert();
            break;
        case AnimState::run:
            if (CanFly)
                run();
            break;
    }
}

void BirdAIScript::walk() {
    if (!WayPointContainer || waypoint.size() < 2)
        return;
    fadeTo(AnimationWalk);
    m_agent->speed = WalkSpeed;
    // Idle and Alert stop the agent, so a bird coming from either would stand still without this.
    m_agent->resume();
    // The index is a public field and may hold a value outside the list; it then falls back to the
    // first point after the container.
    if (waypointIndex < 1 || waypointIndex >= int(waypoint.size()))
        waypointIndex = 1;
    SceneObject* target = waypoint[size_t(waypointIndex)].get();
    if (!target)
        return;
    distance = glm::distance(transform().position(), target->transform().position());
    // A point counts as reached within 3 m, and the next one becomes the destination on the
    // following frame. With a container and three points the index runs 1, 2, 3 and back to 1.
    if (distance >= 3.0f)
        m_agent->setDestination(target->transform().position());
    else if (++waypointIndex >= int(waypoint.size()))
        waypointIndex = 1;
}

void BirdAIScript::alert() {
    m_agent->stop();
    // Asked again every frame while alerted: the first call to come due ends the alert.
    invoke("ActivateRun", 3.0f);
}

// Undoes the stop made by Idle or Alert, then sends the destination every frame, so the bird
// follows a RunPoint that moves. Without a RunPoint no new destination is set here, and the speed
// and clip still change.
void BirdAIScript::run() {
    m_agent->resume();
    m_agent->speed = RunSpeed;
    if (RunPoint) {
        m_agent->setDestination(RunPoint->transform().position());
        distance = glm::distance(transform().position(), RunPoint->transform().position());
    }
    fadeTo(AnimationFly);
    if (m_anim)
        m_anim->setSpeed(AnimationFly, kFlightPace);
}

void BirdAIScript::fadeTo(const std::string& clip) {
    if (m_anim)
        m_anim->crossFade(clip, kFade);
}

const OperationTable* BirdAIScript::operations() const {
    // Built once, on the first call, from the base class's entries plus these. "ActivateRun" and
    // "OneShotInvoke" are the names this class passes to invoke, so renaming an entry means
    // changing those strings too.
    static const OperationTable table = OperationTable(Component::operations())
                                            .add("Death", &BirdAIScript::Death)
                                            .add("ActivateRun", &BirdAIScript::ActivateRun)
                                            .add("OneShotInvoke", &BirdAIScript::OneShotInvoke)
                                            .add("Damage", &BirdAIScript::Damage);
    return &table;
}
