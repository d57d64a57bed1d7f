#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/WorldMember.h"

namespace ww {

class PhysicsWorld;
class Rigidbody;
struct ColliderState;

/// Base of every collision shape on a scene object (box, sphere, capsule, cylinder, mesh, heightfield,
/// and the character capsule).
///
/// A collider takes part in its scene's `PhysicsWorld` (made on first use) while it is enabled and its
/// object is active: it joins on `onEnable` and leaves on `onDisable`, so deactivating or destroying the
/// object takes it out, and every trigger it was inside hears `onTriggerExit` at that moment.
///
/// Without a `Rigidbody` on the same object a collider is static; once game code moves its object it
/// becomes kinematic (it pushes bodies but is not pushed). With one, the first enabled non-trigger
/// collider of the object is the body's shape and the body moves the object.
///
/// The object's layer (0-31) is the collider's collision group; the world's layer matrix says which
/// layers touch. Field changes (size, centre, trigger flag, layer, the object's scale) are picked up at
/// the next physics step or query; `refreshShape` applies them at once.
class Collider : public Component, public WorldMember {
public:
    Collider();
    /// Leaves the world if the collider is still in one.
    ~Collider() override;

    /// Offset of the shape from the object's origin, in the object's local space, metres.
    glm::vec3 center{0.0f};
    /// A trigger has no collision response: it reports colliders inside it through `onTriggerStay` and
    /// `onTriggerExit` and is skipped by queries unless they ask for triggers.
    bool isTrigger = false;
    /// Part of the scene's static walkable geometry (terrain, rocks, trunks); the navigation mesh is baked
    /// from the colliders that set it.
    bool navigationStatic = false;

    /// Appends the shape in world space as triangles: vertices to `vertices`, three indices per triangle
    /// (counter-clockwise seen from outside) into it. Boxes and meshes are exact; spheres, capsules and
    /// cylinders come as prisms with flat ends; a heightfield as its grid.
    void collectTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const;

    /// The rigid body this collider is the shape of, or null when it is static or kinematic by itself.
    Rigidbody* attachedRigidbody() const;
    /// The world the collider is in, or null while it is disabled.
    PhysicsWorld* world() const { return m_world; }
    /// Rebuilds the collision shape now from the current fields.
    void refreshShape();
    /// Given at creation, rising: events are ordered by it. [Unique in the process]
    uint64_t serial() const { return m_serial; }

    /// Joins the physics world of the object's world scene (made on first use).
    void onEnable() override;
    /// Leaves the world; triggers it was inside hear onTriggerExit now.
    void onDisable() override;
    /// A kept object's collider leaving the world of the scene being unloaded (triggers hear the exit).
    void leaveWorld() override;
    /// A kept object's collider joining the new active scene's world.
    void joinWorld() override;

protected:
    /// Makes the Bullet shape for the current fields into `state.shape`, scaled by the object's world
    /// `scale`, and keeps whatever the shape refers to in `state`. Called by the world.
    virtual void buildShape(ColliderState& state, glm::vec3 scale) = 0;
    /// Whether the subclass's fields changed since the last `buildShape`.
    virtual bool shapeOutdated() const { return false; }
    /// Appends the shape's triangles in its own space (before centre, rotation, scale and position).
    virtual void localTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const = 0;
    /// Whether the collider always moves as a kinematic object (the character capsule).
    virtual bool alwaysKinematic() const { return false; }
    /// Whether the shape is concave (mesh, heightfield): such a collider never moves as a dynamic body.
    virtual bool concave() const { return false; }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class CharacterCapsule;

    std::unique_ptr<ColliderState> m_state;
    PhysicsWorld* m_world = nullptr;
    uint64_t m_serial;
};

}  // namespace ww
