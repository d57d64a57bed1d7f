/*
 * Reaches the other object and body through `collider`, which must not be null.
 */
#include "engine/physics/Contact.h"

#include "engine/physics/Collider.h"

namespace ww {

SceneObject& Contact::otherObject() const {
    return collider->sceneObject();
}

Rigidbody* Contact::otherRigidbody() const {
    return collider->attachedRigidbody();
}

}  // namespace ww
