#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace ww {

/// Helpers for tests and the automation script: they act through the UI's real hit-testing, on the
/// current layout, at once (no frame needs to pass). Each needs `startUi` to have run. `path` is an object
/// path from a root of any loaded scene, "Canvas/MainMenu/PlayButton".

/// Presses and releases the pointer at the centre of the widget at `path`. Fails, with the reason in `why`,
/// when the object is missing, inactive, not under a canvas, not interactive, not interactable, or covered by
/// another widget at that point.
bool pressWidget(std::string_view path, std::string& why);
/// Presses at the centre of the widget at `path`, moves by `delta` (reference pixels, y downwards) in a few
/// steps and releases. Fails like `pressWidget`.
bool dragWidget(std::string_view path, glm::vec2 delta, std::string& why);
/// The point (window pixels) `offset` reference pixels from the centre of the widget at `path`, where a
/// finger put down reaches that widget (to press it or to drag it); nothing, with the reason in `why`, when
/// it would not (as `pressWidget` says). The UI is laid out first.
std::optional<glm::vec2> widgetPoint(std::string_view path, glm::vec2 offset, std::string& why);
/// The text of the Text on the object at `path` (or its first Text below it); nothing when there is none.
std::optional<std::string> widgetText(std::string_view path);

}  // namespace ww
