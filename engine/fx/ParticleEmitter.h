#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace ww {

class InstancedMeshRenderer;

/// Sparks, chips, dust, smoke and splashes: particles simulated on the CPU in flat arrays and drawn as one
/// instanced draw of small discs turned to face the main camera. Particles live in world space, so an
/// emitter that moves (a muzzle) leaves its smoke behind.
///
/// The emitter draws through an `InstancedMeshRenderer` on its object (made with a disc and an unlit
/// material in `onCreate` when there is none). It fires `burst` particles each time it is enabled and then
/// `rate` a second for `duration` seconds; each particle leaves within `spread` degrees of the object's up
/// axis, falls with `gravity`, slows with `drag`, and blends its size and colour from start to end over its
/// life. All fields may change at any time.
class ParticleEmitter : public Component {
public:
    /// Particles emitted each time the emitter is enabled.
    int burst = 10;
    /// Particles a second while emitting, and for how many seconds (negative: for ever).
    float rate = 0.0f;
    float duration = 0.0f;
    /// Seconds a particle lives, drawn in [x, y]. [Limit: x > 0, y >= x]
    glm::vec2 particleLife{0.4f, 0.8f};
    /// Speed a particle leaves at, m/s, drawn in [x, y].
    glm::vec2 speed{1.0f, 3.0f};
    /// Half-angle of the cone of directions round the object's up axis, degrees. [Limit: 0-180]
    float spread = 35.0f;
    /// Downward acceleration in world space, m/s²; negative rises (smoke).
    float gravity = 9.81f;
    /// Velocity lost per second, as a fraction. [Limit: >= 0]
    float drag = 0.0f;
    /// Size in metres at birth and at death.
    float startSize = 0.04f, endSize = 0.0f;
    /// Colour at birth and at death (multiplied with the material's).
    glm::vec4 startColor{1.0f}, endColor{1.0f};
    /// The most particles alive at once; further ones are not emitted.
    size_t maxParticles = 1000;
    /// Destroys the object once emission is over and the last particle has died.
    bool destroyWhenDone = false;

    /// Emits `count` particles now.
    void emit(int count);
    /// Particles alive now.
    size_t aliveCount() const { return m_age.size(); }
    /// World position of particle `i`. [Limit: i < aliveCount()]
    glm::vec3 particlePosition(size_t i) const { return m_position[i]; }

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

private:
    void simulate(float dt);
    void draw();
    void remove(size_t i);

    // One entry per live particle, in flat arrays (the simulation walks each one in turn).
    std::vector<glm::vec3> m_position, m_velocity;
    std::vector<float> m_age, m_life;
    float m_emitting = 0.0f;  // seconds of emission so far
    float m_owed = 0.0f;      // fractional particles due from `rate`
    InstancedMeshRenderer* m_renderer = nullptr;
};

}  // namespace ww
