/*
 * Registers cameras with their engine while enabled, and converts between world space and screen
 * pixels. The target's size determines the pixel rectangle, which gives the aspect ratio and so
 * the projection; both point conversions go through that same chain. Nothing is cached, so a
 * change to a field or to the transform shows in the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"

namespace ww {

namespace {
// The size screen points refer to in headless runs: the UI's reference resolution.
constexpr glm::ivec2 kHeadlessSize{1280, 720};
}  // namespace

void Camera::onEnable() {
    Engine::of(*this).live().add(*this);
}

void Camera::onDisable() {
    Engine::of(*this).live().remove(*this);
}

Camera* Camera::main(Engine& engine) {
    const auto& cameras = engine.live().of<Camera>();
    // The first tagged camera in the live list wins; `depth` plays no part.
    for (Camera* c : cameras)
        if (c->sceneObject().compareTag("MainCamera"))
            return c;
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::allCameras(Engine& engine) {
    // Sorting a copy leaves the live list's own order alone, which `main` relies on for its
    // fallback. The stable sort keeps that order among cameras of equal depth.
    std::vector<Camera*> sorted = engine.live().of<Camera>();
    std::stable_sort(sorted.begin(), sorted.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return sorted;
}

glm::ivec2 Camera::targetSize() const {
    if (targetTexture)
        return {targetTexture->width(), targetTexture->height()};
    if (Engine::exists())
        if (Renderer* r = Renderer::find(Engine::current()))
            return r->drawableSize();
    // Also reached when an engine exists but has no renderer.
    return kHeadlessSize;
}

glm::ivec4 Camera::pixelRect() const {
    const glm::vec2 size(targetSize());
    const glm::vec4 v = glm::clamp(viewport, glm::vec4(0.0f), glm::vec4(1.0f));
    const glm::ivec2 lo(glm::round(glm::vec2(v.x, v.y) * size));
    // Both edges are rounded rather than the width, so adjoining viewports share the same rounded
    // edge and leave no gap or overlap. The later minimum of 1 keeps `aspect` from dividing by
    // zero.
    const glm::ivec2 hi(glm::round(glm::min(glm::vec2(v.x + v.z, v.y + v.w), glm::vec2(1.0f)) * size));
    return {lo.x, lo.y, std::max(1, hi.x - lo.x), std::max(1, hi.y - lo.y)};
}

float Camera::aspect() const {
    const glm::ivec4 r = pixelRect();
    return float(r.z) / float(r.w);
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    return glm::inverse(glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()));
}

glm::mat4 Camera::projectionMatrix() const {
    // At 0 or 180 degrees the projection would degenerate, so the field is clamped for use while
    // its stored value stays as set.
    const float fov = glm::clamp(fieldOfView, 1.0f, 179.0f);
    return glm::perspective(glm::radians(fov), aspect(), nearClip, farClip);
}

Ray Camera::screenPointToRay(glm::vec2 screen) const {
    const glm::ivec4 r = pixelRect();
    // Screen points count down from the top but the viewport counts up from the bottom: y 100 of
    // 720 becomes 620.
    const float fromBottom = float(targetSize().y) - screen.y;
    const glm::vec2 ndc((screen.x - float(r.x)) / float(r.z) * 2.0f - 1.0f,
                        (fromBottom - float(r.y)) / float(r.w) * 2.0f - 1.0f);
    const glm::mat4 inv = glm::inverse(projectionMatrix() * viewMatrix());
    // Unprojects the same point at clip depths -1 and 1. The ray therefore starts on the near
    // plane, not at the camera's position, and distances along it count from there.
    glm::vec4 nearPoint = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inv * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // Behind the camera `clip.w` is negative, which mirrors x and y, so callers must check that
    // the returned z is positive before using them.
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const glm::ivec4 r = pixelRect();
    const float x = float(r.x) + (ndc.x * 0.5f + 0.5f) * float(r.z);
    const float fromBottom = float(r.y) + (ndc.y * 0.5f + 0.5f) * float(r.w);
    return {x, float(targetSize().y) - fromBottom, -view.z};
}

}  // namespace ww
