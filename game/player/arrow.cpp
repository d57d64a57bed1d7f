// A fast arrow covers more than its own length in a physics step, so besides the contact callback it looks
// ahead along its flight each frame and strikes what lies within the next step's travel.

#include "game/player/arrow.h"

#include <glm/geometric.hpp>

#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"

using namespace ww;

void arrow::onUpdate() {
    auto* body = getComponent<Rigidbody>();
    if (!body || m_stuck)
        return;
    body->addRelativeForce({0.0f, 0.0f, -speed});  // our forward is -Z
    const glm::vec3 v = body->velocity();
    const float travel = glm::length(v) * Engine::current().time().deltaTime() * 1.5f;
    if (travel < 1e-4f)
        return;
    const auto hits = Physics::raycastAll(transform().position(), v / glm::length(v), travel);
    for (const RaycastHit& hit : hits)
        if (&hit.object() != &sceneObject()) {
            transform().setPosition(hit.point);
            strike(hit.object());
            return;
        }
}

void arrow::onContact(const Contact& contact) {
    if (!m_stuck)
        strike(contact.otherObject());
}

void arrow::strike(SceneObject& other) {
    // An animal is hit on its body or on one of its hit boxes below it; its damage component answers
    // "Damage", and the arrow goes into it.
    for (SceneObject* o = &other; o; o = o->parent())
        if (o->compareTag("Animal") || o->compareTag("InnocentAnimal")) {
            sendMessage(*o, "Damage", damage);
            destroy(sceneObject());
            return;
        }
    m_stuck = true;
    if (auto* body = getComponent<Rigidbody>()) {
        body->setVelocity(glm::vec3(0.0f));
        body->isKinematic = true;
    }
}
