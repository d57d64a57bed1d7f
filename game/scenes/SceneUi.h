#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/widgets/Theme.h"

namespace ww {
class Button;
class Scrollbar;
class Scene;
class SceneObject;
}  // namespace ww

/// Small builders the scene files share for laying out widgets in code.
namespace sceneui {

/// The game's palette: the UI theme's colours under the names the screens use.
inline constexpr glm::vec4 kForestDark = theme::kNight;
inline constexpr glm::vec4 kForest = theme::kForest;
inline constexpr glm::vec4 kCream = theme::kCream;
inline constexpr glm::vec4 kAmber = theme::kAmber;
inline constexpr glm::vec4 kShadow = theme::kShade;
inline constexpr glm::vec4 kLeaf = theme::kLeaf;
inline constexpr glm::vec4 kBark = theme::kBark;
inline constexpr glm::vec4 kBerry = theme::kBerry;
/// The face of a button that cannot be pressed.
inline constexpr glm::vec4 kDisabledGrey{0.42f, 0.42f, 0.40f, 1.0f};
/// Dialog panels: the theme's panel colour, nearly opaque over the 3D scene.
inline constexpr glm::vec4 kPanel{kForest.x, kForest.y, kForest.z, 0.92f};

/// An object with a RectTransform under `parent` whose centre sits `position` reference pixels from `anchor`
/// (fractions of the parent, y down), of `size`.
ww::SceneObject& widget(ww::Scene& scene, const std::string& name, ww::SceneObject* parent, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size);
/// A widget that fills its parent.
ww::SceneObject& fill(ww::Scene& scene, const std::string& name, ww::SceneObject* parent);
/// A rounded, shadowed panel of `color`.
ww::Image& panel(ww::SceneObject& object, glm::vec4 color, float radius = 18.0f);
/// The hunt's crosshair under `parent`, in its centre (object "Crosshair"): four short strokes round an
/// open centre, which a finger on it passes through to the look pad.
ww::SceneObject& crosshair(ww::Scene& scene, ww::SceneObject& parent);
/// A label of `text`.
ww::Text& label(ww::SceneObject& object, const std::string& text, ww::Text::Font font, float size,
                glm::vec4 color = kCream);
/// A rounded progress bar (track and a horizontally filled bar) with a percentage label under it; returns
/// the filling image. The label is written to `labelOut`.
ww::Image& progressBar(ww::Scene& scene, ww::SceneObject& parent, glm::vec2 position, glm::vec2 size,
                       ww::Text*& labelOut);

/// A click handler that calls `fn` on `target` while the target lives.
template <class C, class... A>
std::function<void()> call(C& target, void (C::*fn)(A...), A... args) {
    return [ref = ww::Ref<C>(target), fn, args...] {
        if (C* c = ref.get())
            (c->*fn)(args...);
    };
}

/// A big rounded button with a bold label that calls `onClick`.
ww::Button& button(ww::Scene& scene, const std::string& name, ww::SceneObject* parent, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size, const std::string& text, glm::vec4 color,
                   std::function<void()> onClick);
/// Draws `b` in the disabled look (a grey face) and makes it not pressable: for a button whose action
/// cannot happen now. Returns it.
ww::Button& disabled(ww::Button& b);
/// The game's coin (a gold disc with its face and mark) of `diameter`, centred `position` from `anchor`
/// of `parent`.
ww::SceneObject& coin(ww::Scene& scene, ww::SceneObject& parent, glm::vec2 anchor, glm::vec2 position,
                      float diameter);
/// Makes `object` breathe (a slow grow and shrink), to invite a press.
void pulse(ww::SceneObject& object);
/// A badge with a coin (or, with `star`, a star) icon and a number; returns the number's text.
ww::Text& badge(ww::Scene& scene, const std::string& name, ww::SceneObject* parent, glm::vec2 anchor,
                glm::vec2 position, bool star);
/// A labelled scrollbar (track, fill-coloured handle) returning the scrollbar.
ww::Scrollbar& slider(ww::Scene& scene, const std::string& name, ww::SceneObject* parent, glm::vec2 anchor,
                      glm::vec2 position, const std::string& text);
/// A labelled on/off switch in a row of a slider's width: a button (its "Label" shows ON or OFF, set by
/// whoever owns the setting) that calls `onClick`.
ww::Button& toggle(ww::Scene& scene, const std::string& name, ww::SceneObject* parent, glm::vec2 anchor,
                   glm::vec2 position, const std::string& text, std::function<void()> onClick);
/// A padlock badge centred `position` from the top centre of `card`: a dark disc with a padlock drawn in
/// shapes and "LOCKED" under it.
ww::SceneObject& lockBadge(ww::Scene& scene, ww::SceneObject& card, glm::vec2 position);
/// A popup or prompt: a dimming full-screen shade named `name` over everything of `owner` drawn below
/// `drawOrder`, holding an opaque panel "Box" of `width` x `height` with `heading` at its top. The shade
/// catches every press outside the box, so nothing under the popup can be pressed. Returns the box; the
/// shade is its parent, hidden.
ww::SceneObject& popup(ww::Scene& scene, ww::SceneObject& owner, const std::string& name, int drawOrder,
                       const std::string& heading, float width, float height);
/// A screen-sized object under `parent` with the screen's background colour.
ww::SceneObject& screen(ww::Scene& scene, const std::string& name, ww::SceneObject* parent,
                        glm::vec4 background);

}  // namespace sceneui
