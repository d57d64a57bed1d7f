#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ww {
class Scene;
class SceneObject;
}  // namespace ww

/// Small builders the scene files share for laying out widgets in code.
namespace sceneui {

/// The game's palette.
inline constexpr glm::vec4 kForestDark{0.06f, 0.13f, 0.09f, 1.0f};
inline constexpr glm::vec4 kForest{0.13f, 0.27f, 0.16f, 1.0f};
inline constexpr glm::vec4 kCream{0.98f, 0.94f, 0.84f, 1.0f};
inline constexpr glm::vec4 kAmber{1.0f, 0.70f, 0.18f, 1.0f};
inline constexpr glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.45f};

/// An object with a RectTransform under `parent`, placed at `anchor` (fractions of the parent, y down),
/// `position` reference pixels from it, of `size`.
ww::SceneObject& widget(ww::Scene& scene, const std::string& name, ww::SceneObject* parent, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size);
/// A widget that fills its parent.
ww::SceneObject& fill(ww::Scene& scene, const std::string& name, ww::SceneObject* parent);
/// A rounded, shadowed panel of `color`.
ww::Image& panel(ww::SceneObject& object, glm::vec4 color, float radius = 18.0f);
/// A label of `text`.
ww::Text& label(ww::SceneObject& object, const std::string& text, ww::Text::Font font, float size,
                glm::vec4 color = kCream);
/// A rounded progress bar (track and a horizontally filled bar) with a percentage label under it; returns
/// the filling image. The label is written to `labelOut`.
ww::Image& progressBar(ww::Scene& scene, ww::SceneObject& parent, glm::vec2 position, glm::vec2 size,
                       ww::Text*& labelOut);

}  // namespace sceneui
