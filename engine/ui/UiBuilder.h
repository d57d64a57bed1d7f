#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ww {

class Joystick;
class LookPad;
class Scene;
class SceneObject;
class Scrollbar;
class TouchButton;

/// Builders for plain widgets: each makes a small hierarchy of widgets under `parent`, placed with
/// RectTransform::place(anchor, position, size) in reference pixels, and returns the part callers change.
/// Object names are given so screens and scripts can find the pieces by path. They draw in neutral colours
/// that callers set; a game's own look (its panels, buttons and badges) is built on top of them.
class UiBuilder {
public:
    /// A root object with a Canvas and a full-screen RectTransform.
    static SceneObject& canvas(Scene& scene, const std::string& name = "Canvas",
                               Canvas::RenderMode mode = Canvas::RenderMode::Overlay);
    /// An empty widget (a RectTransform only), for grouping.
    static SceneObject& widget(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                               glm::vec2 position, glm::vec2 size);
    /// A widget filling `parent`, `inset` reference pixels in from each edge.
    static SceneObject& fill(SceneObject& parent, const std::string& name, float inset = 0.0f);
    /// An Image of `shape` and `color` on `object`.
    static Image& shape(SceneObject& object, Image::Shape shape, glm::vec4 color);
    /// A Text of `value` on `object`.
    static Text& text(SceneObject& object, const std::string& value, Text::Font font, float fontSize,
                      glm::vec4 color);
    /// A text filling a widget.
    static Text& label(SceneObject& parent, const std::string& name, const std::string& text,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                       Text::Font font = Text::Font::Body, float fontSize = 28.0f,
                       glm::vec4 color = {1.0f, 1.0f, 1.0f, 1.0f});
    /// A rounded track with a horizontal fill of `color` (child "Fill"); returns the fill, at 0.
    static Image& bar(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size, glm::vec4 color);
    /// A horizontal slider: a track and a round knob of `knobColor` (child "Handle", its child "Knob").
    static Scrollbar& slider(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                             glm::vec2 position, glm::vec2 size,
                             glm::vec4 knobColor = {1.0f, 1.0f, 1.0f, 1.0f});
    /// An on-screen movement stick of `diameter` with its knob (child "Knob").
    static Joystick& joystick(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                              glm::vec2 position, float diameter = 200.0f);
    /// A faint look area.
    static LookPad& lookPad(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size);
    /// A round on-screen button of `faceColor` labelled `text`, holding virtual button `virtualButton` while
    /// pressed.
    static TouchButton& touchButton(SceneObject& parent, const std::string& name, const std::string& text,
                                    const std::string& virtualButton, glm::vec2 anchor, glm::vec2 position,
                                    float diameter = 110.0f, glm::vec4 faceColor = {1.0f, 1.0f, 1.0f, 0.5f});
};

}  // namespace ww
