#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/scene/WorldMember.h"

class btRigidBody;

namespace ww {

class Collider;
class PhysicsWorld;

/// How a force given to a Rigidbody acts.
enum class ForceMode {
    /// Newtons, spread over the next physics step (mass matters).
    Force,
    /// m/s^2, spread over the next physics step (mass does not matter).
    Acceleration,
    /// N·s, applied at once (mass matters).
    Impulse,
    /// m/s, applied at once (mass does not matter).
    VelocityChange,
};

/// Makes its object a dynamic body moved by the physics world: gravity, forces, collisions. Its shape is
/// the first enabled non-trigger collider on the same object; without one it does nothing (and says so).
///
/// The fields are read at each physics step, so they may be changed at any time. Forces in `Force` and
/// `Acceleration` mode add up until the next step and act during it; impulses act at once. Setting the
/// object's transform from game code teleports the body at the next step.
class Rigidbody : public Component, public WorldMember {
public:
    /// Kilograms. [Limit: > 0]
    float mass = 1.0f;
    /// Linear drag, 1/s: 0 none; the velocity loses about drag x dt of itself each step.
    float drag = 0.0f;
    /// Angular drag, 1/s, in the same sense as `drag`.
    float angularDrag = 0.05f;
    /// Whether the world's gravity pulls the body.
    bool useGravity = true;
    /// A kinematic body is moved by game code through its transform and pushes dynamic bodies.
    bool isKinematic = false;

    /// Linear velocity, m/s, world space.
    glm::vec3 velocity() const;
    /// Sets the linear velocity, m/s, and wakes the body.
    void setVelocity(glm::vec3 velocity);
    /// Angular velocity, radians/s, world space.
    glm::vec3 angularVelocity() const;
    /// Sets the angular velocity, radians/s, and wakes the body.
    void setAngularVelocity(glm::vec3 velocity);

    /// Pushes the body's centre along world-space `force`.
    void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    /// Pushes the body's centre along `force` given in the object's local axes.
    void addRelativeForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    /// Turns the body about world-space `torque` (N·m, or N·m·s for impulses).
    void addTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    /// Turns the body about `torque` given in the object's local axes.
    void addRelativeTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes along world-space `force` at world point `position`, which turns the body as well.
    void addForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);
    /// A blast of strength `power` at `centre` reaching `radius` metres: the body is pushed away from the
    /// centre with a strength falling off linearly to 0 at the radius; nothing happens beyond it. The
    /// push direction is taken from a centre `upwardsModifier` metres lower, which throws bodies up.
    /// [Limit: radius > 0]
    void addExplosionForce(float power, glm::vec3 centre, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    /// Wakes a sleeping body.
    void wakeUp();
    /// Puts the body to sleep until something touches or pushes it.
    void sleep();
    /// Whether the body rests asleep (or is not in a world).
    bool isSleeping() const;

    /// The collider whose shape the body moves, or null.
    Collider* collider() const;

    /// Makes the object's first non-trigger collider its shape, from the next step or query.
    void onEnable() override;
    /// Leaves the collider static again.
    void onDisable() override;
    /// A kept object's body leaving the world of the scene being unloaded.
    void leaveWorld() override;
    /// A kept object's body joining the new active scene's world.
    void joinWorld() override;

private:
    friend class PhysicsWorld;
    /// The Bullet body, built first if it is waiting; null (logged once) when there is none.
    btRigidBody* body() const;

    PhysicsWorld* m_world = nullptr;
    Collider* m_collider = nullptr;  // set by the world while the body exists
    glm::vec3 m_force{0.0f};
    glm::vec3 m_torque{0.0f};
    glm::vec3 m_preStepVelocity{0.0f};
    float m_builtMass = 0.0f;  // what the Bullet body was made with
    bool m_builtKinematic = false;
    mutable bool m_warned = false;
};

}  // namespace ww
