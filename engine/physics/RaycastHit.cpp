/*
 * Resolves a hit's collider to its body and object; the collider must be set.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace ww {

Rigidbody* RaycastHit::rigidbody() const {
    return collider->attachedRigidbody();
}

SceneObject& RaycastHit::object() const {
    return collider->sceneObject();
}

}  // namespace ww
