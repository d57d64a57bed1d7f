#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class AnimationPlayer;
class SceneObject;
struct Template;
}  // namespace ww

/// A bird of a passing flock: turns towards the object tagged "Pos" and flies at it, faster the more it
/// faces it, and is removed when it touches anything tagged "Desert". It moves its own transform.
class FlyingBirdAI : public ww::Component {
public:
    /// Non-zero once the bird is dead: it then only plays "deathGoToFall".
    int isDead = 0;
    /// What the bird flies at: the object tagged "Pos", looked up when first enabled.
    ww::Ref<ww::SceneObject> targetObject;
    /// Fraction of the turn towards the target made per second.
    float rotationSpeed = 1.0f;
    /// Base speed, metres per second; facing the target adds up to 1 and facing away takes up to 1 off.
    float accelerate = 1.8f;
    /// What a shot bird leaves where it was (a falling dead bird); null keeps the bird, dead, in the air.
    const ww::Template* deadBody = nullptr;

    /// The hit handler: the bird dies (`isDead` = 1) and, when it has one, is replaced by its dead body.
    void Damage(float amount);

    void onStart() override;
    void onUpdate() override;
    /// Touching anything tagged "Desert": being inside its trigger, or a contact with a dynamic body.
    void onTriggerStay(ww::Collider& other) override;
    void onContact(const ww::Contact& contact) override;
    const ww::OperationTable* operations() const override;

private:
    void fadeTo(const char* clip);
    void touched(ww::SceneObject& other);

    ww::Ref<ww::AnimationPlayer> m_anim;
};
