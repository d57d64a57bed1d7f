/*
 * Passes a component's motion calls on to the Bullet body owned by its collider's state. The
 * methods that move or read the body go through body(), which first builds pending colliders and
 * returns null when there is nothing to move; setters then do nothing and velocities read as zero.
 * Continuous forces gather in m_force and m_torque, while impulses and velocity changes reach
 * Bullet at once. Calls that change motion also wake the body, since Bullet does not move a
 * sleeping one.
 */
#include "engine/physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace ww {

namespace {
/// Real mass of a Bullet body; 0 when kinematic.
float massOf(const btRigidBody& b) {
    return b.getInvMass() > 0.0f ? 1.0f / b.getInvMass() : 0.0f;
}
}  // namespace

void Rigidbody::onEnable() {
    m_world = &sceneObject().scene().worldScene().service<PhysicsWorld>();
    m_world->addRigidbody(*this);
}

void Rigidbody::onDisable() {
    if (m_world)
        m_world->removeRigidbody(*this);
}

void Rigidbody::leaveWorld() {
    onDisable();
}

// Registers only when no world is set, so a body already in one is not added twice.
void Rigidbody::joinWorld() {
    if (!m_world)
        onEnable();
}

btRigidBody* Rigidbody::body() const {
    if (!m_world)
        return nullptr;
    // Building comes before m_collider is read, as a collider may still be pending. Even const
    // getters can therefore trigger a build.
    m_world->buildPending();
    if (m_collider)
        return m_collider->m_state->rigid();
    // Warns once per component, as forces are often applied every frame.
    if (!m_warned) {
        m_warned = true;
        Log::warning(
            "Rigidbody on \"{}\" has no collider to move, so it ignores forces; add a BoxCollider, "
            "SphereCollider, CapsuleCollider or CylinderCollider (not a trigger) to the object",
            sceneObject().name());
    }
    return nullptr;
}

Collider* Rigidbody::collider() const {
    if (m_world)
        m_world->buildPending();
    return m_collider;
}

glm::vec3 Rigidbody::velocity() const {
    btRigidBody* b = body();
    return b ? toGlm(b->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::setVelocity(glm::vec3 v) {
    if (btRigidBody* b = body()) {
        b->setLinearVelocity(toBt(v));
        b->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    btRigidBody* b = body();
    return b ? toGlm(b->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::setAngularVelocity(glm::vec3 v) {
    if (btRigidBody* b = body()) {
        b->setAngularVelocity(toBt(v));
        b->activate(true);
    }
}

// Static and kinematic bodies ignore forces. Acceleration is multiplied by mass to become a force,
// so 2 on a 70 kg body adds 140; VelocityChange skips mass altogether, while an impulse of 10 on 5
// kg adds 2 m/s.
void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
    btRigidBody* b = body();
    if (!b || b->isStaticOrKinematicObject())
        return;
    switch (mode) {
        case ForceMode::Force:
            m_force += force;
            break;
        case ForceMode::Acceleration:
            m_force += force * massOf(*b);
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(toBt(force));
            break;
        case ForceMode::VelocityChange:
            b->setLinearVelocity(b->getLinearVelocity() + toBt(force));
            break;
    }
    b->activate(true);
}

// Turns the force from the object's axes into world axes, which addForce expects.
void Rigidbody::addRelativeForce(glm::vec3 force, ForceMode mode) {
    addForce(transform().rotation() * force, mode);
}

void Rigidbody::addTorque(glm::vec3 torque, ForceMode mode) {
    btRigidBody* b = body();
    if (!b || b->isStaticOrKinematicObject())
        return;
    // Acceleration and velocity change ignore the body's inertia: turn them into torque with it.
    const btMatrix3x3 inertia = b->getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force:
            m_torque += torque;
            break;
        case ForceMode::Acceleration:
            // Multiplying by the world inertia gives the torque that produces this angular
            // acceleration whatever the body's shape.
            m_torque += toGlm(inertia * toBt(torque));
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(toBt(torque));
            break;
        case ForceMode::VelocityChange:
            b->setAngularVelocity(b->getAngularVelocity() + toBt(torque));
            break;
    }
    b->activate(true);
}

void Rigidbody::addRelativeTorque(glm::vec3 torque, ForceMode mode) {
    addTorque(transform().rotation() * torque, mode);
}

// Splits an off-centre push into a central force and a torque about the centre of mass. A force of
// (0, 0, 10) with an arm of (2, 0, 0) adds a torque of (0, -20, 0). Mass scaling turns the two
// mass-independent modes into a force or an impulse first.
void Rigidbody::addForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
    btRigidBody* b = body();
    if (!b || b->isStaticOrKinematicObject())
        return;
    const glm::vec3 arm = position - toGlm(b->getCenterOfMassPosition());
    const float scale =
        (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) ? massOf(*b) : 1.0f;
    const glm::vec3 f = force * scale;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        m_force += f;
        m_torque += glm::cross(arm, f);
    } else {
        b->applyImpulse(toBt(f), toBt(arm));
    }
    b->activate(true);
}

void Rigidbody::addExplosionForce(float power, glm::vec3 centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!(radius > 0.0f)) {
        Log::error(
            "Rigidbody::addExplosionForce on \"{}\": radius {} reaches nothing; give a positive radius",
            sceneObject().name(), radius);
        return;
    }
    btRigidBody* b = body();
    if (!b)
        return;
    const glm::vec3 at = toGlm(b->getCenterOfMassPosition());
    const float distance = glm::distance(at, centre);
    if (distance > radius)
        return;
    // The direction is taken from a point lowered by upwardsModifier, which tilts the push
    // upwards, while the falloff uses the true centre.
    const glm::vec3 away = at - (centre - glm::vec3(0.0f, upwardsModifier, 0.0f));
    const float len = glm::length(away);
    // A body right at that point has no direction away from it, so it is pushed straight up.
    const glm::vec3 dir = len > 1e-6f ? away / len : glm::vec3(0.0f, 1.0f, 0.0f);
    // The push fades linearly to zero at the radius: power 100 at distance 4 of 10 gives 60.
    addForce(dir * (power * (1.0f - distance / radius)), mode);
}

void Rigidbody::wakeUp() {
    if (btRigidBody* b = body())
        b->activate(true);
}

// Velocities are cleared first, otherwise the body would carry on with its old motion when woken.
void Rigidbody::sleep() {
    btRigidBody* b = body();
    if (!b || b->isStaticOrKinematicObject())
        return;
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
}

// Without a body this reports sleeping, as nothing can be moving.
bool Rigidbody::isSleeping() const {
    btRigidBody* b = body();
    return !b || !b->isActive();
}

}  // namespace ww
