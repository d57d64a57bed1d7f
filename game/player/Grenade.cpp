/*
 * Burns a fuse from the object's start, then deals the whole blast in one call and destroys the
 * object. Explode is in the operation table, so it can also be asked for by name before the fuse
 * ends.
 */
#include "game/player/Grenade.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <unordered_set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Messages.h"
#include "engine/core/OperationTable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

using namespace ww;

const OperationTable* Grenade::operations() const {
    static const OperationTable table =
        OperationTable(Component::operations()).add("Explode", &Grenade::Explode);
    return &table;
}

void Grenade::onStart() {
    invoke("Explode", fuse);
}

void Grenade::Explode() {
    const glm::vec3 centre = transform().position();
    if (blast) {
        SceneObject& flash = instantiate(*blast, centre);
        if (auto* source = flash.getComponent<AudioSource>(); source && bang)
            source->playOneShot(bang);
    }
    // Each thing is hurt once, however many of its colliders the blast reaches: its root hears "Damage".
    std::unordered_set<SceneObject*> hurt;
    for (Collider* c : Physics::overlapSphere(centre, radius)) {
        if (&c->sceneObject() == &sceneObject())
            continue;
        // Pushed before the once-per-root test, so separate bodies under one root are each thrown.
        if (Rigidbody* body = c->attachedRigidbody())
            body->addExplosionForce(force, centre, radius, 1.0f, ForceMode::VelocityChange);
        SceneObject& root = c->transform().root().sceneObject();
        if (!hurt.insert(&root).second)
            continue;
        const float distance = glm::distance(centre, c->transform().position());
        // Falls off in a straight line: 3 m from the centre with a radius of 6 gives half, 50 of
        // 100 damage. An origin outside the radius gives 0 even if its collider reaches in, and no
        // message is sent.
        const float share = std::clamp(1.0f - distance / radius, 0.0f, 1.0f);
        if (share > 0.0f)
            sendMessage(root, "Damage", damage * share);
    }
    destroy(sceneObject());
}
