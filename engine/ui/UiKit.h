#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace ww {

class Button;
class Image;
class Joystick;
class LookPad;
class Scene;
class SceneObject;
class Scrollbar;
class TouchButton;

/// Builders for the game's look: each makes a small hierarchy of widgets under `parent`, placed with
/// RectTransform::place(anchor, position, size) in reference pixels, and returns the part callers change.
/// Object names are given so screens and scripts can find the pieces by path.
class UiKit {
public:
    /// A root object with a Canvas and a full-screen RectTransform.
    static SceneObject& canvas(Scene& scene, const std::string& name = "Canvas",
                               Canvas::RenderMode mode = Canvas::RenderMode::Overlay);
    /// An empty widget (a RectTransform only), for grouping.
    static SceneObject& widget(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                               glm::vec2 position, glm::vec2 size);
    /// A rounded panel with a soft shadow and a faint rim.
    static Image& panel(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size, glm::vec4 color = theme::kForest);
    /// A text filling a widget.
    static Text& label(SceneObject& parent, const std::string& name, const std::string& text,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                       Text::Font font = Text::Font::Body, float fontSize = 28.0f,
                       glm::vec4 color = theme::kCream);
    /// A screen or panel title: the heading font with an outline and a shadow.
    static Text& title(SceneObject& parent, const std::string& name, const std::string& text,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size, float fontSize = 56.0f);
    /// A big raised button with a glossy face and an all-caps label (child "Label").
    static Button& bigButton(SceneObject& parent, const std::string& name, const std::string& text,
                             glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                             glm::vec4 color = theme::kAmber);
    /// The game's coin: a gold disc with its face and "$" mark, of `diameter`.
    static SceneObject& coin(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                             glm::vec2 position, float diameter = 50.0f);
    /// What a badge shows beside its number.
    enum class BadgeIcon { Coin, Star };
    /// A pill with a coin or star icon and a number (child "Value"); returns the number's text.
    static Text& badge(SceneObject& parent, const std::string& name, BadgeIcon icon, const std::string& value,
                       glm::vec2 anchor, glm::vec2 position, float width = 220.0f);
    /// A rounded track with a horizontal fill (child "Fill"); returns the fill, at 0.
    static Image& bar(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size, glm::vec4 color = theme::kLeaf);
    /// A horizontal slider: a track and a round knob (child "Handle").
    static Scrollbar& slider(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                             glm::vec2 position, glm::vec2 size);
    /// An on-screen movement stick of `diameter` with its knob (child "Knob").
    static Joystick& joystick(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                              glm::vec2 position, float diameter = 200.0f);
    /// A faint look area.
    static LookPad& lookPad(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size);
    /// A round on-screen button holding virtual button `virtualButton` while pressed.
    static TouchButton& touchButton(SceneObject& parent, const std::string& name, const std::string& text,
                                    const std::string& virtualButton, glm::vec2 anchor, glm::vec2 position,
                                    float diameter = 110.0f);
    /// The hunt's touch controls on `canvas` (object "TouchControls"): a joystick at the bottom left, the
    /// look pad over the right half, and Jump, Crouch, Aim, Grenade, Melee and weapon-cycle buttons on the
    /// right.
    static SceneObject& touchControls(SceneObject& canvas);
};

}  // namespace ww
