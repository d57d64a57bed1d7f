/*
 * Plays the throw clip, then in the same call creates the grenade just ahead of the view and sets
 * it moving.
 */
#include "game/player/GrenadeThrow.h"

#include <glm/geometric.hpp>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/OperationTable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "game/player/weaponselector.h"

using namespace ww;

const OperationTable* GrenadeThrow::operations() const {
    static const OperationTable table =
        OperationTable(Component::operations()).add("throwstuff", &GrenadeThrow::throwstuff);
    return &table;
}

void GrenadeThrow::throwstuff() {
    if (auto* clips = getComponent<AnimationPlayer>())
        clips->play("throwstuff");
    // Without a selector the throw is neither counted nor limited.
    if (!grenade || !view || (inventory && inventory->grenade < 1))
        return;
    if (inventory)
        inventory->grenade -= 1;
    const Transform& eye = view->transform();
    const glm::vec3 from = eye.position() + eye.forward() * 0.6f + eye.right() * 0.2f;
    SceneObject& g = instantiate(*grenade, from, eye.rotation());
    // Normalising keeps the speed at throwSpeed whatever the lob: a level view with 0.25 throws
    // about 14 degrees upwards, still at 11 m/s.
    if (auto* body = g.getComponent<Rigidbody>())
        body->setVelocity(glm::normalize(eye.forward() + glm::vec3(0, lob, 0)) * throwSpeed);
}
