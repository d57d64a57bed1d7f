/*
 * Collects damage as it arrives and carries out the death later, in the update. Damage only
 * subtracts; the update then runs the subclass hook, the sound, the spawned objects and the push,
 * and destroys the object last.
 */
#include "game/wildlife/AnimalHitPoints.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

using namespace ww;

namespace {

/// Lifts the push's centre below the animal, so the parts fly up as well as away.
constexpr float kUpwardsModifier = 3.0f;

}  // namespace

void AnimalHitPoints::Damage(float damage) {
    hitpoints -= damage;
}

const OperationTable* AnimalHitPoints::operations() const {
    // Built once, on first use, from the base class's table, so inherited operations stay
    // reachable beside "Damage".
    static const OperationTable table =
        OperationTable(Component::operations()).add("Damage", &AnimalHitPoints::Damage);
    return &table;
}

void AnimalHitPoints::onCreate() {
    if (AudioSource* source = getComponent<AudioSource>())
        audioSource = *source;
}

void AnimalHitPoints::onUpdate() {
    // Two hits of 60 on 100 points leave -20, and this test still leads to a single death.
    if (hitpoints > 0.0f)
        return;
    onKilled();
    if (audioSource && DeathSound)
        audioSource->playOneShot(DeathSound);

    const glm::vec3 at = transform().position();
    if (spawnobject)
        instantiate(*spawnobject, at, transform().rotation());
    if (explosion)
        instantiate(*explosion, at);
    for (Collider* collider : Physics::overlapSphere(at, radius))
        if (Rigidbody* body = collider->attachedRigidbody())
            body->addExplosionForce(power, at, radius, kUpwardsModifier);
    // Comes last because the steps above still use this object's transform and audio source.
    destroy(sceneObject());
}
