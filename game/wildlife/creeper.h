#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class Animator;
class AudioSource;
class NavAgent;
struct Template;
}  // namespace ww

/// The hostile boar: it wanders round where it started on the navigation mesh, turning away from walls
/// it probes with three short rays, and charges a hunter it sees inside its view cone (there is no
/// line-of-sight test); at close range it stops and its attack clip strikes through `Attack()`. It takes
/// "Damage" like any target, flinches through the controller's "gethit", and at death leaves a body
/// pushed away from the last flesh hit. It counts for nothing in the profile or the level.
class creeper : public ww::Component {
public:
    /// Radius of the wander area round `startposition`, metres.
    float wanderRadius = 0.0f;
    /// Seconds between new wander destinations.
    float wanderTimer = 0.0f;
    /// Remaining hit points.
    float hitpoints = 100.0f;
    /// Dead body placed at death with the creature's rotation; null places none.
    const ww::Template* spawnobject = nullptr;
    /// Agent speed while wandering, metres per second; also the divisor of the "speed" parameter.
    /// [Limit: > 0]
    float walkspeed = 2.0f;
    /// Agent speed while charging the hunter.
    float runspeed = 5.0f;
    /// Half-width of the view cone, degrees.
    float viewangle = 60.0f;
    /// Reach of sight, metres.
    float viewdistance = 20.0f;
    /// Distance at which it stops and attacks, metres.
    float attackdistance = 1.5f;
    /// Hurt sounds; entry 0 holds the one played last, so none plays twice in a row. [Limit: >= 2]
    std::vector<ww::AudioClipPtr> hurtSounds;
    /// Layers that count as walls for the probing rays.
    uint32_t mask = 0;
    /// Length of the wall-probing rays, metres.
    float walltreshold = 2.0f;
    /// Seconds since the last wander destination; starts at `wanderTimer` so the first step picks one.
    float timer = 0.0f;
    /// Hit points seen in the previous frame.
    float oldhitpoints = 100.0f;
    /// Point of the last flesh hit; the death push is centred there.
    glm::vec3 hitreactionVector{0.0f};
    /// Position when first enabled, the centre of the wander area.
    glm::vec3 startposition{0.0f};
    /// Taken from the object when the component is created.
    ww::Ref<ww::NavAgent> agent;
    ww::Ref<ww::Animator> animator;
    ww::Ref<ww::AudioSource> myaudio;
    /// The object tagged "Player", looked up when the component is created.
    ww::Ref<ww::SceneObject> player;

    /// Plays a hurt sound (when none is playing and the hit points are not below 0), then takes `damage`.
    /// Reached by the message "Damage".
    void Damage(float damage);
    /// Records `davector` as the point of the last flesh hit. Reached by the message "hitvector".
    void hitvector(glm::vec3 davector);
    /// The blow: the hunter (and his parents) hear "Damage" with 50. Called by the attack clip.
    void Attack();
    /// A random point within `dist` of `origin` moved onto the navigation mesh (within `dist`, areas
    /// `layermask`); `origin` itself when the mesh is not that near.
    glm::vec3 RandomNavSphere(glm::vec3 origin, float dist, int layermask);

    const ww::OperationTable* operations() const override;
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

private:
    void die();
    /// Whether the hunter is inside the view cone; `toHunter` gets the vector to his chest.
    bool seesPlayer(glm::vec3& toHunter) const;
    void charge(glm::vec3 toHunter, float dt);
    void wander(float dt);
    /// Whether a probing ray from 1 m above the creature along `direction` meets a wall.
    bool probe(glm::vec3 direction) const;
    bool m_enabledOnce = false;
};
