#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "game/widgets/Theme.h"

namespace ww {
class Button;
class Image;
class Joystick;
class Scrollbar;
class SceneObject;
class Text;
class TouchButton;
}  // namespace ww

/// Builders for the game's look, on top of the engine's plain widgets (ww::UiBuilder): panels, titles, big
/// buttons, the coin, badges, the themed slider and the hunt's touch controls. Each makes a small hierarchy
/// under `parent`, placed with RectTransform::place(anchor, position, size) in reference pixels, and returns
/// the part callers change; object names let screens and scripts find the pieces by path.
class GameUiKit {
public:
    /// A rounded panel with a soft shadow and a faint rim.
    static ww::Image& panel(ww::SceneObject& parent, const std::string& name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size, glm::vec4 color = theme::kForest);
    /// A screen or panel title: the heading font with an outline and a shadow.
    static ww::Text& title(ww::SceneObject& parent, const std::string& name, const std::string& text,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size, float fontSize = 56.0f);
    /// A big raised button with a glossy face and an all-caps label (child "Label").
    static ww::Button& bigButton(ww::SceneObject& parent, const std::string& name, const std::string& text,
                                 glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                 glm::vec4 color = theme::kAmber);
    /// The game's coin: a gold disc with its face and "$" mark, of `diameter`.
    static ww::SceneObject& coin(ww::SceneObject& parent, const std::string& name, glm::vec2 anchor,
                                 glm::vec2 position, float diameter = 50.0f);
    /// What a badge shows beside its number.
    enum class BadgeIcon { Coin, Star };
    /// A pill with a coin or star icon and a number (child "Value"); returns the number's text.
    static ww::Text& badge(ww::SceneObject& parent, const std::string& name, BadgeIcon icon,
                           const std::string& value, glm::vec2 anchor, glm::vec2 position,
                           float width = 220.0f);
    /// A horizontal slider with the game's amber knob.
    static ww::Scrollbar& slider(ww::SceneObject& parent, const std::string& name, glm::vec2 anchor,
                                 glm::vec2 position, glm::vec2 size);
    /// The movement stick on a translucent plate, with a cream knob.
    static ww::Joystick& joystick(ww::SceneObject& parent, const std::string& name, glm::vec2 anchor,
                                  glm::vec2 position, float diameter = 200.0f);
    /// A round amber on-screen button holding virtual button `virtualButton` while pressed.
    static ww::TouchButton& touchButton(ww::SceneObject& parent, const std::string& name,
                                        const std::string& text, const std::string& virtualButton,
                                        glm::vec2 anchor, glm::vec2 position, float diameter = 110.0f);
    /// The hunt's touch controls on `canvas` (object "TouchControls"): a joystick at the bottom left, the
    /// look pad over the right half, and Jump, Crouch, Aim, Grenade, Melee and weapon-cycle buttons on the
    /// right.
    static ww::SceneObject& touchControls(ww::SceneObject& canvas);
    /// The level's FIRE, ZOOM and RELOAD buttons, added to the touch controls `touch` (so a desktop hides
    /// them with the rest); they hold the virtual buttons "Fire", "Zoom" and "Reload".
    static void fireButtons(ww::SceneObject& touch);
};
