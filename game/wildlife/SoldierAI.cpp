/*
 * Drives an animal that patrols until it notices the hunter and then runs at him or attacks. The
 * trigger callbacks own PlayerFound: staying in the sphere can set it, leaving clears it. The
 * update reads that flag and the measured distance, picks StateOfSoldier and runs one step.
 * Between the distance bands the previous state carries on, so the state is also the animal's
 * memory.
 */
#include "game/wildlife/SoldierAI.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/nav/NavAgent.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/level/GameMaster.h"
#include "game/player/playercontroller.h"
#include "game/wildlife/DamageManager.h"

using namespace ww;

namespace {

/// Closer than this the animal's attack wounds the hunter, metres.
constexpr float kAttackReach = 4.0f;
/// Hit points the hunter loses to each frame of attack.
constexpr float kAttackDamage = 5.0f;

}  // namespace

void SoldierAI::RunningTowardPlayer() {
    // The agent's speed is left alone, so the run keeps the value Patrol last gave it.
    setPose(false, true, false);
    nav->resume();
    if (player)
        nav->setDestination(player->transform().position());
}

void SoldierAI::RunningShootingTowardPlayer() {
    RunningTowardPlayer();
}

void SoldierAI::StandShooting() {
    setPose(false, false, true);
    if (player) {
        // A turn about the vertical only: the agent keeps the body upright on slopes.
        glm::vec3 to = player->transform().position() - transform().position();
        to.y = 0.0f;
        // With the hunter straight above or below no level direction remains, and normalising a
        // zero vector would spoil the rotation.
        if (glm::length(to) > 1e-4f) {
            const glm::quat look = glm::quatLookAt(glm::normalize(to), glm::vec3(0, 1, 0));
            // RotationSpeedTop 10 and a frame of 0.02 s turn the animal a fifth of the remaining
            // way; the clamp limits a long frame to the full turn.
            const float t = glm::clamp(RotationSpeedTop * Engine::current().time().deltaTime(), 0.0f, 1.0f);
            transform().setRotation(glm::slerp(transform().rotation(), look, t));
        }
    }
    nav->stop();
    FiringFromGun();
}

void SoldierAI::FiringFromGun() {
    // Standing starts at stopingRange, 8 m by default, but wounds need less than 4 m, so an animal
    // can stand and face the hunter without hurting him.
    if (distanceWithPlayer >= kAttackReach || !player)
        return;
    if (auto* body = player->getComponent<playercontroller>())
        body->hitpoints -= kAttackDamage;
}

void SoldierAI::onCreate() {
    if (auto* sphere = getComponent<SphereCollider>())
        col = *sphere;
}

void SoldierAI::onEnable() {
    // Read before the base call, which sets the flag; afterwards the first enable could no longer
    // be told from later ones.
    const bool first = !enabledBefore();
    PatrollingAnimal::onEnable();
    if (!first)
        return;
    if (!damagemanager)
        if (auto* found = getComponent<DamageManager>())
            damagemanager = *found;
    showHealth();
    findPlayer();
}

void SoldierAI::onUpdate() {
    showHealth();
    findGameMaster();
    findPlayer();
    if (player)
        distanceWithPlayer = glm::distance(player->transform().position(), transform().position());

    // Until the hunter is noticed the state is forced to 1 every frame, so a value set from
    // outside does not last, and losing him returns the animal to patrol.
    if (!PlayerFound) {
        StateOfSoldier = 1;
        Patrol();
        return;
    }
    const float d = distanceWithPlayer;
    // With the default ranges, a hunter at 12 m sets state 2. At 9.5 m neither band applies and
    // the animal keeps running, until 8 m sets state 4. If he backs off to 10 m it goes on
    // standing, and runs again from 11 m. The gap stops it from flickering between the two steps.
    if (FiringRange <= d && d <= DetectRange) {
        StateOfSoldier = 2;
        RunningTowardPlayer();
    } else if (d <= stopingRange) {
        StateOfSoldier = 4;
        StandShooting();
    } else {
        stepOfState();
    }
}

void SoldierAI::stepOfState() {
    switch (StateOfSoldier) {
        case 1:
            Patrol();
            break;
        case 2:
            RunningTowardPlayer();
            break;
        case 3:
            RunningShootingTowardPlayer();
            break;
        case 4:
            StandShooting();
            break;
        default:
            break;
    }
}

void SoldierAI::onTriggerStay(Collider& other) {
    if (!other.sceneObject().compareTag("Player"))
        return;
    const Transform& hunter = other.sceneObject().transform();
    const glm::vec3 toHunter = hunter.position() - transform().position();
    const float angle = glm::degrees(
        std::acos(glm::clamp(glm::dot(glm::normalize(toHunter), transform().forward()), -1.0f, 1.0f)));
    // The angle is measured from the forward axis, hence the half: a cone of 220 degrees reaches
    // 110 to each side.
    if (angle < fieldOfViewAngle * 0.5f && !PlayerFound && head && col) {
        // Aim at the middle of the hunter's capsule, not his feet.
        glm::vec3 aim = hunter.position();
        if (auto* capsule = dynamic_cast<CharacterCapsule*>(&other))
            aim += capsule->center;
        const glm::vec3 eye = head->transform().position();
        const glm::vec3 ray = aim - eye;
        if (glm::length(ray) > 1e-4f) {
            // The ray goes no further than the sphere's radius, and what it hits must carry the
            // tag, so an obstacle on layermask in front of the hunter hides him.
            const auto hit = Physics::raycast(eye, glm::normalize(ray), col->radius, layermask);
            if (hit && hit->object().compareTag("Player"))
                PlayerFound = true;
        }
    }
    // Set after the test above, so a shot widens the cone from the next trigger call on.
    fieldOfViewAngle = GameMaster::isFiring ? 360.0f : 220.0f;
}

void SoldierAI::onTriggerExit(Collider& other) {
    if (other.sceneObject().compareTag("Player"))
        PlayerFound = false;
}

void SoldierAI::findPlayer() {
    if (!player)
        if (SceneObject* found = findWithTag("Player"))
            player = *found;
}

void SoldierAI::showHealth() {
    // Looked up again while missing, so a DamageManager added after the first enable is still
    // found.
    if (!damagemanager)
        if (auto* found = getComponent<DamageManager>())
            damagemanager = *found;
    if (!damagemanager)
        return;
    health = damagemanager->currenthealth;
    if (healthbar)
        healthbar->setFillAmount(health);
}
