/*
 * Drives widgets by their object path, as a finger would. `pressWidget`, `dragWidget` and
 * `widgetPoint` share `reachablePoint`, which finds the object, lays out the UI and checks what
 * lies under the point before any pointer event is sent. The first two then send events through
 * the UiSystem, while `widgetPoint` just hands back the point. `widgetText` only reads and takes
 * no part in the hit-testing.
 */
#include "engine/ui/UiAutomation.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/scene/Find.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace ww {
namespace {

// Gives the first enabled handler in component order, or null; a disabled one does not hide an
// enabled one after it.
PointerHandler* handlerOn(const SceneObject& object) {
    for (const auto& c : object.components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->enabled())
            return h;
    return nullptr;
}

/// Checks that a press `offset` reference pixels from the centre of `path` reaches its widget; returns the
/// point, or sets `why`.
std::optional<glm::vec2> reachablePoint(UiSystem*& ui, std::string_view path, glm::vec2 offset, bool drag,
                                        std::string& why) {
    ui = Engine::exists() ? UiSystem::find(Engine::current()) : nullptr;
    if (!ui) {
        why = "the UI is not running; call startUi(engine) first";
        return std::nullopt;
    }
    SceneObject* object = findObject(path);
    if (!object) {
        why = fmt::format("no object at \"{}\"", path);
        return std::nullopt;
    }
    if (!object->activeInHierarchy()) {
        why = fmt::format("\"{}\" is inactive", path);
        return std::nullopt;
    }
    if (!object->getComponentInParent<Canvas>() || !object->getComponent<RectTransform>()) {
        why = fmt::format("\"{}\" is not a widget under a canvas (it needs a RectTransform)", path);
        return std::nullopt;
    }
    PointerHandler* handler = handlerOn(*object);
    if (!handler) {
        why = fmt::format("\"{}\" has no button or other interactive widget", path);
        return std::nullopt;
    }
    if (!handler->acceptsPointer()) {
        why = fmt::format("\"{}\" is not interactable", path);
        return std::nullopt;
    }
    // Layout has to come first, since the rectangle and the hit test below depend on it.
    ui->layout();
    // The offset is in reference pixels and the point in window pixels: at a scale of 2, an offset
    // of 10 moves it by 20.
    const glm::vec2 point = object->getComponent<RectTransform>()->rect().center() + offset * ui->scale();
    SceneObject* hit = ui->hitTest(point);
    // The object hit may be a child of the widget, so the handler it leads to is compared and not
    // the object itself. For a drag, being the drag target is enough.
    const bool reached = ui->pressTargetOf(hit) == handler || (drag && ui->dragTargetOf(hit) == handler);
    if (!reached) {
        why =
            fmt::format("\"{}\" is covered {} by \"{}\"", path,
                        offset == glm::vec2(0.0f) ? "at its centre" : "there", hit ? hit->path() : "nothing");
        return std::nullopt;
    }
    return point;
}

}  // namespace

bool pressWidget(std::string_view path, std::string& why) {
    UiSystem* ui = nullptr;
    const auto point = reachablePoint(ui, path, {0.0f, 0.0f}, false, why);
    if (!point)
        return false;
    ui->press(*point);
    return true;
}

bool dragWidget(std::string_view path, glm::vec2 delta, std::string& why) {
    constexpr int kSteps = 5;
    UiSystem* ui = nullptr;
    const auto point = reachablePoint(ui, path, {0.0f, 0.0f}, true, why);
    if (!point)
        return false;
    // Five equal moves let the widget see a drag in progress instead of one jump: a delta of 100
    // at scale 1 goes 20 at a time.
    const glm::vec2 step = delta * ui->scale() / float(kSteps);
    // Down, moves and up carry the same pointer id, which ties them into one gesture.
    ui->pointerDown(UiSystem::kScriptPointerId, *point);
    for (int i = 1; i <= kSteps; ++i)
        ui->pointerMove(UiSystem::kScriptPointerId, *point + step * float(i));
    ui->pointerUp(UiSystem::kScriptPointerId, *point + step * float(kSteps));
    return true;
}

std::optional<glm::vec2> widgetPoint(std::string_view path, glm::vec2 offset, std::string& why) {
    UiSystem* ui = nullptr;
    return reachablePoint(ui, path, offset, true, why);
}

std::optional<std::string> widgetText(std::string_view path) {
    const SceneObject* object = findObject(path);
    if (!object)
        return std::nullopt;
    const Text* text = object->getComponent<Text>();
    // The object's own Text wins; otherwise the path of a button leads to the label below it.
    if (!text)
        text = object->getComponentInChildren<Text>(true);
    if (!text)
        return std::nullopt;
    return text->text();
}

}  // namespace ww
