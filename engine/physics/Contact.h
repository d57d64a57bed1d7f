#pragma once

#include <glm/vec3.hpp>

namespace ww {

class Collider;
class Rigidbody;
class SceneObject;

/// What a component hears in `onContact` when a rigid body first touches a collider. The pointers are
/// valid during the callback only; keep a `Ref` to hold on to either collider.
struct Contact {
    /// The collider of the other object.
    Collider* collider = nullptr;
    /// The collider of the object whose components receive the call.
    Collider* thisCollider = nullptr;
    /// A world point where the two touch, metres.
    glm::vec3 point{0.0f};
    /// Unit surface normal at `point`, pointing from the other collider towards this one.
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    /// This object's velocity relative to the other's just before the step that made the contact, m/s.
    glm::vec3 relativeVelocity{0.0f};

    /// The other collider's object.
    SceneObject& otherObject() const;
    /// The other collider's rigid body, or null when it is static.
    Rigidbody* otherRigidbody() const;
};

}  // namespace ww
