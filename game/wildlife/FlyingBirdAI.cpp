/*
 * Steers a bird by its own transform: each frame it turns part of the way to the target, then
 * moves along its new forward direction. A hit sets isDead, which ends the steering and, given a
 * body template, swaps the object for it. Trigger and contact events share one tag check that
 * removes the bird.
 */
#include "game/wildlife/FlyingBirdAI.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/OperationTable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/Template.h"

using namespace ww;

namespace {
constexpr float kFade = 0.25f;
}

void FlyingBirdAI::Damage(float amount) {
    (void)amount;
    // Later hits on a bird already dead are dropped, so it leaves no more than one body.
    if (isDead != 0)
        return;
    isDead = 1;
    if (!deadBody)
        return;
    instantiate(*deadBody, transform().position(), transform().rotation());
    destroy(sceneObject());
}

void FlyingBirdAI::onStart() {
    if (AnimationPlayer* anim = sceneObject().getComponentInChildren<AnimationPlayer>())
        m_anim = *anim;
    // A target set beforehand is kept; the tag is only searched when there is none.
    if (!targetObject)
        targetObject = findWithTag("Pos");
}

void FlyingBirdAI::onUpdate() {
    if (isDead != 0) {
        fadeTo("deathGoToFall");
        return;
    }
    fadeTo("fly");
    const float dt = Engine::current().time().deltaTime();
    Transform& t = transform();
    float facing = 0.0f;
    if (targetObject) {
        const glm::vec3 to = targetObject->transform().position() - t.position();
        // Normalizing a vector of almost no length would give unusable numbers, so a bird on top
        // of its target keeps its heading.
        if (glm::dot(to, to) > 1e-8f) {
            const glm::vec3 dir = glm::normalize(to);
            const glm::quat look = glm::quatLookAt(dir, glm::vec3(0, 1, 0));
            // The step is a share of the remaining angle, about 1/60 a frame at 60 frames a
            // second, so the turn eases out. The clamp keeps a long frame from turning past the
            // target.
            t.setRotation(glm::slerp(t.rotation(), look, glm::clamp(dt * rotationSpeed, 0.0f, 1.0f)));
            // Measured after the turn: 1 straight at the target, -1 directly away, so the default
            // base speed of 1.8 ranges from 0.8 to 2.8.
            facing = glm::dot(dir, t.forward());
        }
    }
    t.translate(t.forward() * (dt * (accelerate + facing)));
}

void FlyingBirdAI::onTriggerStay(Collider& other) {
    touched(other.sceneObject());
}

void FlyingBirdAI::onContact(const Contact& contact) {
    touched(contact.otherObject());
}

void FlyingBirdAI::touched(SceneObject& other) {
    if (other.compareTag("Desert"))
        destroy(sceneObject());
}

void FlyingBirdAI::fadeTo(const char* clip) {
    if (m_anim)
        m_anim->crossFade(clip, kFade);
}

const OperationTable* FlyingBirdAI::operations() const {
    static const OperationTable table =
        OperationTable(Component::operations()).add("Damage", &FlyingBirdAI::Damage);
    return &table;
}
