#pragma once

#include "game/wildlife/PatrollingAnimal.h"

namespace ww {
class Image;
class SphereCollider;
}  // namespace ww
class DamageManager;

/// The huntable animal's behaviour: it patrols the way points until it notices the hunter, then runs at
/// him (11 to 14 m), stands and faces him (8 m or closer) and wounds him when within 4 m, and falls back to
/// patrol once he leaves its sight sphere. It notices him through the trigger sphere on its object: inside
/// the view cone, and with a clear ray from its head on `layermask`; the cone covers every direction while
/// the hunter fires. Its health bar shows its `DamageManager`'s health.
class SoldierAI : public PatrollingAnimal {
public:
    /// Eye point of the sight ray. [Limit: set]
    ww::Ref<ww::SceneObject> head;
    /// Hit points of this animal; looked up when missing.
    ww::Ref<DamageManager> damagemanager;
    /// Last health fraction shown.
    float health = 1.0f;
    /// Bar whose fill shows the health fraction; may be null.
    ww::Ref<ww::Image> healthbar;
    /// Full width of the view cone, degrees: 210 until the hunter first stands in the sight sphere, then 220,
    /// or 360 while he fires.
    float fieldOfViewAngle = 210.0f;
    /// Distance to the hunter, metres, updated every frame.
    float distanceWithPlayer = 0.0f;
    /// The hunter has been noticed and is still inside the sight sphere.
    bool PlayerFound = false;
    /// The run-at band, from `FiringRange` to `DetectRange` metres.
    float DetectRange = 14.0f;
    float FiringRange = 11.0f;
    /// Distance at which the animal stands and attacks, metres.
    float stopingRange = 8.0f;
    /// The sight sphere, taken from the object when the component is created; its radius is the sight range.
    ww::Ref<ww::SphereCollider> col;
    /// The object tagged "Player"; looked up when missing.
    ww::Ref<ww::SceneObject> player;

    /// The run-at step (states 2 and 3): walks towards the hunter at the speed the patrol step gave.
    void RunningTowardPlayer();
    /// The same step, taken in state 3 (after a hit).
    void RunningShootingTowardPlayer();
    /// The stand-and-attack step (state 4): stops, turns towards the hunter and attacks.
    void StandShooting();
    /// The attack: a hunter closer than 4 m loses 5 hit points.
    void FiringFromGun();

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onTriggerStay(ww::Collider& other) override;
    void onTriggerExit(ww::Collider& other) override;

private:
    void findPlayer();
    void showHealth();
    /// Runs the step of `StateOfSoldier`; any other value does nothing.
    void stepOfState();
};
