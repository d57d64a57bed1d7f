/*
 * Simulates particles on the CPU and hands them to an instanced renderer as camera-facing discs.
 * Four parallel arrays hold the particles, so emit and remove must grow and shrink them together.
 * onCreate finds or adds the renderer, onEnable fires the burst, and onUpdate emits what the rate
 * owes, then ages and moves the particles before submitting the survivors.
 */
#include "engine/fx/ParticleEmitter.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Engine.h"

namespace ww {

namespace {

/// A flat unit octagon facing +Z, a round puff or spark in the low-poly look: eight triangles, as each
/// particle is turned to face the camera and its back is never seen.
std::shared_ptr<Mesh> disc() {
    static const auto mesh = [] {
        constexpr int kSides = 8;
        std::vector<Vertex> vertices{{{0, 0, 0}, {0, 0, 1}, glm::vec4(1.0f), {0.5f, 0.5f}}};
        std::vector<uint32_t> indices;
        for (int i = 0; i < kSides; ++i) {
            // The half step puts the first corner at 22.5 degrees, so flat edges rather than
            // corners lie across the axes.
            const float a = glm::two_pi<float>() * (float(i) + 0.5f) / float(kSides);
            const glm::vec2 p(0.5f * std::cos(a), 0.5f * std::sin(a));
            vertices.push_back({{p.x, p.y, 0}, {0, 0, 1}, glm::vec4(1.0f), p + 0.5f});
            // The modulo closes the fan: the last side, i = 7, joins corner 8 back to corner 1.
            indices.insert(indices.end(), {0u, uint32_t(1 + i), uint32_t(1 + (i + 1) % kSides)});
        }
        return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
    }();
    return mesh;
}

/// A direction within `degrees` of `axis`, uniform over the cap of the sphere.
glm::vec3 inCone(glm::vec3 axis, float degrees) {
    const float cosMax = std::cos(glm::radians(degrees));
    // Equal steps in height cover equal areas of a sphere, so drawing the height, not the angle,
    // keeps directions from crowding round the axis. For 60 degrees the range is 0.5 to 1.
    const float z = Random::range(cosMax, 1.0f);
    const float a = Random::range(0.0f, glm::two_pi<float>());
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const glm::vec3 local(r * std::cos(a), z, r * std::sin(a));  // round +Y
    const glm::vec3 up(0, 1, 0);
    const glm::vec3 n = glm::normalize(axis);
    const glm::vec3 c = glm::cross(up, n);
    // An axis along +Y or -Y gives a zero cross product, which cannot be normalised; the cone is
    // then used as it is or mirrored.
    if (glm::length(c) < 1e-5f)
        return n.y > 0 ? local : -local;
    return glm::angleAxis(std::acos(glm::clamp(glm::dot(up, n), -1.0f, 1.0f)), glm::normalize(c)) * local;
}

}  // namespace

void ParticleEmitter::onCreate() {
    m_renderer = getComponent<InstancedMeshRenderer>();
    if (!m_renderer) {
        m_renderer = &sceneObject().addComponent<InstancedMeshRenderer>(disc(), Material::makeUnlit());
        m_renderer->castShadows = false;
        m_renderer->receiveShadows = false;
    }
}

void ParticleEmitter::onEnable() {
    m_emitting = 0.0f;
    emit(burst);
}

void ParticleEmitter::emit(int count) {
    const glm::vec3 from = transform().position(), axis = transform().up();
    for (int i = 0; i < count && m_age.size() < maxParticles; ++i) {
        m_position.push_back(from);
        m_velocity.push_back(inCone(axis, spread) * Random::range(speed.x, speed.y));
        m_age.push_back(0.0f);
        m_life.push_back(Random::range(particleLife.x, particleLife.y));
    }
}

void ParticleEmitter::onUpdate() {
    const float dt = Engine::of(*this).time().deltaTime();
    if (rate > 0.0f && (duration < 0.0f || m_emitting < duration)) {
        m_emitting += dt;
        m_owed += rate * dt;
        const int due = int(m_owed);
        // The fraction carries over. At rate 30 with 0.02 s frames, 0.6 is owed and none emitted,
        // then 1.2 is owed, one is emitted and 0.2 stays.
        m_owed -= float(due);
        emit(due);
    }
    simulate(dt);
    draw();
    const bool emissionOver = rate <= 0.0f || (duration >= 0.0f && m_emitting >= duration);
    if (destroyWhenDone && emissionOver && m_age.empty())
        destroy(sceneObject());
}

void ParticleEmitter::simulate(float dt) {
    const glm::vec3 fall(0.0f, -gravity * dt, 0.0f);
    // Clamped because a long frame with strong drag would reverse the motion: drag 30 over 0.05 s
    // gives -0.5, which becomes 0.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (size_t i = 0; i < m_age.size();) {
        m_age[i] += dt;
        if (m_age[i] >= m_life[i]) {
            // The last particle now sits in slot i and has not been stepped yet, so i must not
            // advance.
            remove(i);
            continue;
        }
        m_velocity[i] = (m_velocity[i] + fall) * keep;
        m_position[i] += m_velocity[i] * dt;
        ++i;
    }
}

void ParticleEmitter::remove(size_t i) {
    // Order does not matter: move the last particle into the gap.
    m_position[i] = m_position.back();
    m_velocity[i] = m_velocity.back();
    m_age[i] = m_age.back();
    m_life[i] = m_life.back();
    m_position.pop_back();
    m_velocity.pop_back();
    m_age.pop_back();
    m_life.pop_back();
}

void ParticleEmitter::draw() {
    if (!m_renderer)
        return;
    const glm::mat4 toLocal = transform().worldToLocalMatrix();
    const Camera* camera = Camera::main(Engine::of(*this));
    const glm::quat facing = camera ? camera->transform().rotation() : glm::quat(1, 0, 0, 0);
    const glm::mat4 turn = glm::mat4_cast(facing);
    std::vector<InstancedMeshRenderer::Instance> instances;
    instances.reserve(m_age.size());
    for (size_t i = 0; i < m_age.size(); ++i) {
        // Stays below 1, as simulate has just removed the particles that reached their life.
        const float t = m_age[i] / m_life[i];
        const float size = startSize + (endSize - startSize) * t;
        const glm::mat4 world =
            glm::scale(glm::translate(glm::mat4(1.0f), m_position[i]) * turn, glm::vec3(size));
        instances.push_back({toLocal * world, startColor + (endColor - startColor) * t});
    }
    m_renderer->setInstances(std::move(instances));
}

}  // namespace ww
