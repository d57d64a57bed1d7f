/*
 * Runs a creature that wanders round its starting point, charges a hunter it sees and attacks
 * within reach. Hits and blows arrive by name through the operation table and only change fields
 * or pass damage on. Each update then compares the hit points with those of the update before,
 * settles death first, and picks attack, charge or wander from what the creature sees. All three
 * work through the navigation agent, so without one it can only flinch and die.
 */
#include "game/wildlife/creeper.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Messages.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "game/player/HurtSounds.h"

using namespace ww;

namespace {

/// Hit points a blow costs the hunter.
constexpr float kBlowDamage = 50.0f;
/// Reach and strength of the death push round the last flesh hit.
constexpr float kPushRadius = 1.0f;
constexpr float kPushForce = 120.0f;
/// The creature looks at the hunter's chest, this far above his feet, metres.
constexpr float kChestHeight = 0.5f;
/// Fraction of the turn towards the hunter made per second while charging.
constexpr float kChargeTurnRate = 3.0f;
/// The wall probes start this far above the creature's feet, metres.
constexpr float kProbeHeight = 1.0f;
/// Degrees to the right of each turn away from a wall, per second over half a second.
constexpr float kWallTurn = 50.0f;

}  // namespace

void creeper::Damage(float damage) {
    // Tested before the subtraction, so the killing blow is still heard, and a hurt sound under
    // way is not cut off.
    if (myaudio && !myaudio->isPlaying() && hitpoints >= 0.0f)
        playHurtSound(*myaudio, hurtSounds);
    // Death is left to the next update, so several hits in one frame still lead to a single death.
    hitpoints -= damage;
}

void creeper::hitvector(glm::vec3 davector) {
    // Used as a world position, not a direction: the death push is centred on it.
    hitreactionVector = davector;
}

void creeper::Attack() {
    if (player)
        sendMessageUpwards(*player, "Damage", kBlowDamage);
}

// Returns a random point of the navigation mesh near origin, or origin itself for an empty mask, a
// distance of 0 or less, or when the mesh has no point within reach.
glm::vec3 creeper::RandomNavSphere(glm::vec3 origin, float dist, int layermask) {
    // The engine's mesh has a single area, so every mask other than none finds it.
    if (layermask == 0 || dist <= 0.0f)
        return origin;
    glm::vec3 offset(0.0f);
    // Draws from a cube and rejects what lies outside the unit ball, which keeps the points evenly
    // spread: (0.9, 0.9, 0) has a squared length of 1.62 and is drawn again. About half the draws
    // pass.
    do
        offset = {Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f)};
    while (glm::dot(offset, offset) > 1.0f);
    auto& mesh = sceneObject().scene().worldScene().service<NavMesh>();
    return mesh.samplePosition(origin + offset * dist, dist).value_or(origin);
}

const OperationTable* creeper::operations() const {
    static const OperationTable table = OperationTable(Component::operations())
                                            .add("Damage", &creeper::Damage)
                                            .add("Attack", &creeper::Attack)
                                            .add("hitvector", &creeper::hitvector);
    return &table;
}

void creeper::onCreate() {
    if (auto* found = getComponent<NavAgent>())
        agent = *found;
    if (auto* found = getComponent<Animator>())
        animator = *found;
    if (auto* found = getComponent<AudioSource>())
        myaudio = *found;
    // Starts full, so the first wandering frame picks a destination at once.
    timer = wanderTimer;
    if (SceneObject* found = findWithTag("Player"))
        player = *found;
}

void creeper::onEnable() {
    if (m_enabledOnce)
        return;
    m_enabledOnce = true;
    startposition = transform().position();
    // Brought level here so that the first update does not take the starting hit points for a hit.
    oldhitpoints = hitpoints;
}

void creeper::onUpdate() {
    const float dt = Engine::current().time().deltaTime();
    if (animator) {
        if (agent)
            animator->setFloat("speed", glm::length(agent->velocity()) / walkspeed);
        // True only in an update that finds the hit points changed since the last one, so one hit
        // raises it for one frame.
        animator->setBool("gethit", hitpoints != oldhitpoints);
    }
    oldhitpoints = hitpoints;
    // Checked before the agent is required, so a creature without one can still die.
    if (hitpoints <= 0.0f) {
        die();
        return;
    }
    if (!agent)
        return;
    glm::vec3 toHunter(0.0f);
    const bool seen = seesPlayer(toHunter);
    // Only the animation bool is set here; the damage itself is dealt by Attack. The early return
    // skips the line below that clears the bool.
    if (seen && glm::length(toHunter) <= attackdistance) {
        agent->stop();
        if (animator)
            animator->setBool("attack", true);
        return;
    }
    if (seen)
        charge(toHunter, dt);
    else
        wander(dt);
    if (animator)
        animator->setBool("attack", false);
}

void creeper::die() {
    if (spawnobject)
        instantiate(*spawnobject, transform().position(), transform().rotation());
    for (Collider* collider : Physics::overlapSphere(hitreactionVector, kPushRadius))
        if (Rigidbody* body = collider->attachedRigidbody()) {
            const glm::vec3 away = body->sceneObject().transform().position() - hitreactionVector;
            // A body exactly at the centre has no direction to be pushed in. The others get the
            // same force whatever their distance, because the direction is normalised.
            if (glm::length(away) > 1e-5f)
                body->addForceAtPosition(glm::normalize(away) * kPushForce, hitreactionVector);
        }
    // Comes last, since the replacement above takes its pose from this object.
    destroy(sceneObject());
}

bool creeper::seesPlayer(glm::vec3& toHunter) const {
    if (!player)
        return false;
    toHunter = player->transform().position() + glm::vec3(0.0f, kChestHeight, 0.0f) - transform().position();
    const float distance = glm::length(toHunter);
    if (distance > viewdistance || distance < 1e-5f)
        return false;
    const float cosine = glm::clamp(glm::dot(toHunter / distance, transform().forward()), -1.0f, 1.0f);
    // Compared with the angle from the forward axis, so viewangle is half the cone: 60 would cover
    // 120 degrees in all.
    return glm::degrees(std::acos(cosine)) < viewangle;
}

void creeper::charge(glm::vec3 toHunter, float dt) {
    agent->speed = runspeed;
    agent->resume();
    agent->setDestination(player->transform().position());
    // A pure turn about the vertical: the look rotation with its tilt components dropped.
    glm::quat look = glm::quatLookAt(glm::normalize(toHunter), glm::vec3(0.0f, 1.0f, 0.0f));
    look.x = look.z = 0.0f;
    // When y and w are both near 0 no heading is left to normalise, and the creature keeps its
    // present one.
    if (glm::length(look) < 1e-5f)
        return;
    look = glm::normalize(look);
    glm::quat now = transform().rotation();
    // Negating gives the same rotation but makes the blend take the shorter way.
    if (glm::dot(now, look) < 0.0f)
        look = -look;
    transform().setRotation(
        glm::normalize(glm::mix(now, look, glm::clamp(dt * kChargeTurnRate, 0.0f, 1.0f))));
}

void creeper::wander(float dt) {
    agent->resume();
    const Transform& t = transform();
    const bool front = probe(t.forward()), right = probe(t.right()), left = probe(-t.right());
    // At a frame of 0.02 s the share is 0.04, so each call below turns by 2 degrees.
    const float share = glm::clamp(2.0f * dt, 0.0f, 1.0f);
    // Turns are to the right in degrees; a positive yaw turns to the left.
    const auto turnRight = [&](float degrees) {
        // The agent must stop steering the heading, or it would work against the turn made here.
        agent->updateRotation = false;
        glm::vec3 euler = transform().localEulerAngles();
        euler.y -= degrees * share;
        transform().setLocalEulerAngles(euler);
    };
    if (front)
        turnRight(right ? -kWallTurn : kWallTurn);
    // In a corner this adds to the turn above: front and right blocked give 4 degrees to the left
    // at 0.02 s. With only the front blocked the single turn stands and the agent gets its
    // steering back.
    if (front && right)
        turnRight(-kWallTurn);
    else if (front && left)
        turnRight(kWallTurn);
    else
        agent->updateRotation = true;

    timer += dt;
    agent->speed = walkspeed;
    if (timer >= wanderTimer) {
        // Drawn round the starting position and not the present one, so repeated wandering does
        // not carry the creature away.
        agent->setDestination(RandomNavSphere(startposition, wanderRadius, -1));
        timer = 0.0f;
    }
}

bool creeper::probe(glm::vec3 direction) const {
    const glm::vec3 from = transform().position() + glm::vec3(0.0f, kProbeHeight, 0.0f);
    return Physics::raycast(from, direction, walltreshold, mask).has_value();
}
