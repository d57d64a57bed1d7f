#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class AudioSource;
struct Template;
}  // namespace ww

/// What the two hit-point components of the shootable animals share: the hit points, the dead body, effect,
/// death cry and death push, and the kill itself. The kill is not done inside `Damage`: once a frame the
/// component looks at its hit points, and in the first frame they are 0 or less it kills the animal and
/// destroys its object, so however many hits brought it down, it dies once.
class AnimalHitPoints : public ww::Component {
public:
    /// Remaining hit points.
    float hitpoints = 100.0f;
    /// Dead body placed where the animal dies, with the animal's rotation; null places none.
    const ww::Template* spawnobject = nullptr;
    /// Effect placed where the animal dies, unrotated; null places none.
    const ww::Template* explosion = nullptr;
    /// Reach of the death push, metres. [Limit: > 0]
    float radius = 3.0f;
    /// Strength of the death push on each rigid body within `radius`.
    float power = 100.0f;
    /// Played once at death; null plays nothing.
    ww::AudioClipPtr DeathSound;
    /// The animal's own audio source, taken from the object when the component is created.
    ww::Ref<ww::AudioSource> audioSource;

    /// Takes `damage` hit points. Reached by the message "Damage" and by arrows directly.
    virtual void Damage(float damage);

    const ww::OperationTable* operations() const override;
    void onCreate() override;
    void onUpdate() override;

protected:
    /// What this kind of animal's death means to the game (the score, the level), before the body falls.
    virtual void onKilled() = 0;
};
