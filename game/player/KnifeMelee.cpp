/*
 * Answers the "melee" message by starting the swing clip and casting one ray along the view in the
 * same call, so the aim at that moment decides the hit, not the blade's place in the clip.
 */
#include "game/player/KnifeMelee.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Messages.h"
#include "engine/core/OperationTable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/raycastfire.h"

using namespace ww;

const OperationTable* KnifeMelee::operations() const {
    static const OperationTable table =
        OperationTable(Component::operations()).add("melee", &KnifeMelee::melee);
    return &table;
}

void KnifeMelee::melee() {
    if (auto* clips = getComponent<AnimationPlayer>())
        clips->play("melee");
    if (!view)
        return;
    const Transform& eye = view->transform();
    const auto hit = Physics::raycast(eye.position(), eye.forward(), reach, mask);
    if (!hit)
        return;
    if (Rigidbody* body = hit->rigidbody())
        body->addForceAtPosition(eye.forward() * force, hit->point);
    // Sent upwards so a hit on a child's collider can reach a handler on its parent.
    sendMessageUpwards(hit->object(), "Damage", damage);
    if (impacts)
        impacts->impact(*hit, true);
}
