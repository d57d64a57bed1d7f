#include "game/wildlife/HealthBar.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"

using namespace ww;

namespace {

/// The size of the reference layout the widgets are placed in, pixels.
constexpr float kReferenceWidth = 1280.0f, kReferenceHeight = 720.0f;
/// Smallest the bar shrinks to with distance.
constexpr float kSmallest = 0.5f;

}  // namespace

bool HealthBar::inSight(const Camera& camera) const {
    const glm::vec3 eye = camera.transform().position(), point = anchor->transform().position();
    const float distance = glm::distance(eye, point);
    return distance < 1e-3f || !Physics::raycast(eye, (point - eye) / distance, distance, occluders);
}

void HealthBar::onLateUpdate() {
    if (!anchor || !bar)
        return;
    const Camera* camera = Camera::main(Engine::current());
    const glm::vec3 seen =
        camera ? camera->worldToScreenPoint(anchor->transform().position()) : glm::vec3(0.0f, 0.0f, -1.0f);
    // Off the sides of the screen by more than the bar's size it is not seen: no need to look for cover.
    const glm::vec2 size = camera ? glm::vec2(camera->targetSize()) : glm::vec2(0.0f);
    const float scale = std::min(size.x / kReferenceWidth, size.y / kReferenceHeight);
    const glm::vec2 reach = bar->sizeDelta * scale;
    const bool onScreen =
        seen.x > -reach.x && seen.x < size.x + reach.x && seen.y > -reach.y && seen.y < size.y + reach.y;
    const bool shown = seen.z > 0.0f && seen.z <= showWithin && onScreen && inSight(*camera);
    SceneObject& widget = bar->sceneObject();
    if (widget.activeSelf() != shown)
        widget.setActive(shown);
    if (!shown)
        return;
    // Window pixels to the reference layout the canvas scales to the window.
    bar->anchorMin = bar->anchorMax = {0.0f, 0.0f};
    bar->anchoredPosition = glm::vec2(seen) / scale;
    const float s = std::clamp(fullSizeWithin / seen.z, kSmallest, 1.0f);
    widget.transform().setLocalScale({s, s, 1.0f});
}
