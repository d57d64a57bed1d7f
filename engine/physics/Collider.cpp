/*
 * Ties a collider to its physics world: enabling looks the world up through the object's scene and
 * registers there, and a set m_world marks membership for the destructor and the other calls.
 * Subclasses supply the shape and its local triangles.
 */
#include "engine/physics/Collider.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace ww {

namespace {
uint64_t nextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}
}  // namespace

Collider::Collider() : m_state(std::make_unique<ColliderState>()), m_serial(nextSerial()) {}

Collider::~Collider() {
    if (m_world)
        m_world->removeCollider(*this);
}

void Collider::collectTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const {
    std::vector<glm::vec3> local;
    std::vector<int> localIndices;
    localTriangles(local, localIndices);
    // The centre offset applies before the object's transform, so it turns and scales with the
    // object.
    const glm::mat4 toWorld = transform().localToWorldMatrix() * glm::translate(glm::mat4(1.0f), center);
    // Local indices count from zero, so they shift past vertices already present: with 24 there,
    // index 2 becomes 26.
    const int base = int(vertices.size());
    for (const glm::vec3& v : local)
        vertices.push_back(glm::vec3(toWorld * glm::vec4(v, 1.0f)));
    for (int i : localIndices)
        indices.push_back(base + i);
}

Rigidbody* Collider::attachedRigidbody() const {
    return m_state->rigidbody;
}

void Collider::refreshShape() {
    if (!m_world)
        return;
    m_world->markObjectDirty(sceneObject());
    m_world->buildPending();
}

void Collider::onEnable() {
    m_world = &sceneObject().scene().worldScene().service<PhysicsWorld>();
    m_world->addCollider(*this);
}

void Collider::onDisable() {
    if (m_world)
        m_world->removeCollider(*this);
}

void Collider::leaveWorld() {
    onDisable();
}

void Collider::joinWorld() {
    // A collider already in a world is not added twice.
    if (!m_world)
        onEnable();
}

}  // namespace ww
