/*
 * Builds the game's themed UI pieces on top of the generic UI builder, creating objects under a
 * given parent and setting their colours, outlines and shadows. Larger pieces are assembled from
 * smaller ones: badge draws a coin or a star, and touchControls places a joystick and touch
 * buttons. The slider, joystick and touch button are made by the builder and then recoloured,
 * partly through children found by name, so those names must match what the builder creates. Fire,
 * zoom and reload come from fireButtons, apart from the other touch controls.
 */
#include "game/widgets/GameUiKit.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LookPad.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/UiBuilder.h"

using ww::Image;
using ww::SceneObject;
using ww::Text;
using ww::UiBuilder;

namespace {

/// The cream of the game's rims and knobs, a little see-through.
constexpr glm::vec4 creamRim(float alpha) {
    return {1.0f, 0.95f, 0.8f, alpha};
}

void star(SceneObject& parent, glm::vec2 position) {
    SceneObject& o = UiBuilder::widget(parent, "Star", {0.0f, 0.5f}, position, {54, 54});
    auto& s = UiBuilder::shape(o, Image::Shape::Star, theme::kAmber);
    s.outlineWidth = 2.5f;
    s.outlineColor = {0.55f, 0.3f, 0.05f, 1.0f};
}

}  // namespace

Image& GameUiKit::panel(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size, glm::vec4 color) {
    auto& image = UiBuilder::shape(UiBuilder::widget(parent, name, anchor, position, size),
                                   Image::Shape::RoundedRect, color);
    image.cornerRadius = theme::kPanelRadius;
    image.shadowSize = theme::kShadowSize;
    // Positive y runs downwards in this layout, so the shadow falls below the panel.
    image.shadowOffset = {0.0f, 8.0f};
    image.shadowColor = theme::kShade;
    image.outlineWidth = 2.0f;
    image.outlineColor = creamRim(0.12f);
    return image;
}

Text& GameUiKit::title(SceneObject& parent, const std::string& name, const std::string& value,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size, float fontSize) {
    Text& t = UiBuilder::label(parent, name, value, anchor, position, size, Text::Font::Heading, fontSize,
                               theme::kCream);
    t.outlineWidth = 2.5f;
    t.outlineColor = {0.1f, 0.06f, 0.03f, 0.9f};
    t.shadowOffset = {0.0f, 4.0f};
    t.shadowColor = {0.0f, 0.0f, 0.0f, 0.5f};
    return t;
}

ww::Button& GameUiKit::bigButton(SceneObject& parent, const std::string& name, const std::string& value,
                                 glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 color) {
    SceneObject& o = UiBuilder::widget(parent, name, anchor, position, size);
    auto& face = UiBuilder::shape(o, Image::Shape::RoundedRect, color);
    // The radius is capped at half the height, where the ends become half circles: a button 40
    // high gets at most 20, however large the theme's radius is.
    face.cornerRadius = std::min(theme::kButtonRadius, size.y * 0.5f);
    face.bevel = 6.0f;
    face.highlight = 0.7f;
    face.shadowSize = 12.0f;
    face.shadowOffset = {0.0f, 10.0f};
    face.shadowColor = theme::kShade;
    auto& button = o.addComponent<ww::Button>();
    // Room at the sides, so a long label shrinks before its outline touches the edge.
    SceneObject& labelObject = UiBuilder::fill(o, "Label");
    labelObject.getComponent<ww::RectTransform>()->setOffsets({14.0f, 0.0f}, {-14.0f, 0.0f});
    // The label grows with the button until it reaches 40: a height of 80 gives 33.6, while 100
    // would give 42 and is cut to 40.
    Text& t = UiBuilder::text(labelObject, value, Text::Font::Heading, std::min(size.y * 0.42f, 40.0f),
                              theme::kCream);
    t.outlineWidth = 2.0f;
    t.outlineColor = {0.25f, 0.13f, 0.04f, 0.85f};
    t.shadowOffset = {0.0f, 3.0f};
    t.shadowColor = {0.0f, 0.0f, 0.0f, 0.35f};
    return button;
}

SceneObject& GameUiKit::coin(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                             glm::vec2 position, float diameter) {
    // Sizes below are multiplied by k so the coin keeps its proportions: at a diameter of 100, k
    // is 2, the outer rim grows from 3 to 6 and the mark's font from 30 to 60.
    const float k = diameter / 50.0f;  // the coin is drawn at 50 reference pixels and scaled
    SceneObject& o = UiBuilder::widget(parent, name, anchor, position, {diameter, diameter});
    auto& outer = UiBuilder::shape(o, Image::Shape::Ellipse, theme::kGold);
    outer.outlineWidth = 3.0f * k;
    outer.outlineColor = {0.70f, 0.45f, 0.08f, 1.0f};
    outer.shadowSize = 4.0f * k;
    outer.shadowOffset = {0.0f, 3.0f * k};
    auto& face = UiBuilder::shape(UiBuilder::fill(o, "Face", 9.0f * k), Image::Shape::Ellipse,
                                  {1.0f, 0.92f, 0.55f, 1.0f});
    face.outlineWidth = 2.0f * k;
    face.outlineColor = {0.85f, 0.6f, 0.15f, 1.0f};
    UiBuilder::text(UiBuilder::fill(o, "Mark"), "$", Text::Font::Hud, 30.0f * k, {0.62f, 0.38f, 0.06f, 1.0f});
    return o;
}

// Returns the value's text rather than the badge object, so a caller can change the number without
// searching for the child.
Text& GameUiKit::badge(SceneObject& parent, const std::string& name, BadgeIcon icon, const std::string& value,
                       glm::vec2 anchor, glm::vec2 position, float width) {
    constexpr float kHeight = 64.0f;
    SceneObject& o = UiBuilder::widget(parent, name, anchor, position, {width, kHeight});
    auto& pill = UiBuilder::shape(o, Image::Shape::RoundedRect, theme::kGlass);
    // Half the fixed height of 64 gives a radius of 32, which rounds both ends fully whatever the
    // width.
    pill.cornerRadius = kHeight * 0.5f;
    pill.outlineWidth = 2.0f;
    pill.outlineColor = {1.0f, 0.9f, 0.6f, 0.25f};
    pill.shadowSize = 8.0f;
    pill.shadowOffset = {0.0f, 4.0f};
    pill.shadowColor = {0.0f, 0.0f, 0.0f, 0.3f};
    if (icon == BadgeIcon::Coin)
        coin(o, "Coin", {0.0f, 0.5f}, {34.0f, 0.0f});
    else
        star(o, {34.0f, 0.0f});
    SceneObject& v = UiBuilder::fill(o, "Value");
    // The value's area starts 72 in from the left to leave room for the icon and stops 18 short of
    // the right edge. With right alignment the last digit holds its place while a longer number
    // grows towards the icon.
    v.getComponent<ww::RectTransform>()->setOffsets({72.0f, 4.0f}, {-18.0f, 0.0f});
    Text& t = UiBuilder::text(v, value, Text::Font::Hud, 46.0f, theme::kCream);
    t.align = Text::Align::Right;
    t.shadowOffset = {0.0f, 2.0f};
    return t;
}

ww::Scrollbar& GameUiKit::slider(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                                 glm::vec2 position, glm::vec2 size) {
    ww::Scrollbar& bar = UiBuilder::slider(parent, name, anchor, position, size, theme::kAmber);
    // The path must name the knob that the builder creates inside the slider's handle. The result
    // is dereferenced directly, so a rename there has to be repeated here.
    bar.sceneObject().findChild("Handle/Knob")->getComponent<Image>()->outlineColor = theme::kCream;
    return bar;
}

ww::Joystick& GameUiKit::joystick(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                                  glm::vec2 position, float diameter) {
    ww::Joystick& stick = UiBuilder::joystick(parent, name, anchor, position, diameter);
    // The base image sits on the stick's own object and the knob on a child, so the two are
    // recoloured separately.
    auto* base = stick.getComponent<Image>();
    base->setColor(theme::kGlass);
    base->outlineColor = creamRim(0.35f);
    stick.sceneObject().findChild("Knob")->getComponent<Image>()->setColor({0.98f, 0.94f, 0.85f, 0.85f});
    return stick;
}

// The label shown (value) and the input name (virtualButton) are separate: the grenade button
// reads GRENADE but drives ThrowGrenade. Changing a label therefore leaves the input binding
// alone.
ww::TouchButton& GameUiKit::touchButton(SceneObject& parent, const std::string& name,
                                        const std::string& value, const std::string& virtualButton,
                                        glm::vec2 anchor, glm::vec2 position, float diameter) {
    ww::TouchButton& button = UiBuilder::touchButton(parent, name, value, virtualButton, anchor, position,
                                                     diameter, {0.96f, 0.68f, 0.18f, 0.7f});
    button.getComponent<Image>()->outlineColor = creamRim(0.8f);
    button.sceneObject().findChild("Label")->getComponent<Text>()->setColor(theme::kCream);
    return button;
}

SceneObject& GameUiKit::touchControls(SceneObject& canvas) {
    SceneObject& root = UiBuilder::fill(canvas, "TouchControls");
    // The pad is created before the joystick and buttons, some of which overlap it, so they come
    // after it in sibling order.
    SceneObject& look = UiBuilder::fill(root, "LookPad");
    // Moving the left anchor to the middle limits the look pad to the right half of the canvas and
    // leaves the left half to the joystick.
    look.getComponent<ww::RectTransform>()->anchorMin.x = 0.5f;
    auto& area = look.addComponent<Image>();
    area.setColor({1.0f, 1.0f, 1.0f, 0.0f});  // invisible, but it catches the fingers
    look.addComponent<ww::LookPad>();
    joystick(root, "Joystick", {0.0f, 1.0f}, {170.0f, -170.0f}, 220.0f);
    // Anchor (1, 1) is the bottom right corner, so negative offsets lead left and up into the
    // screen: Jump is placed 95 to the left and 110 up.
    constexpr glm::vec2 kCorner{1.0f, 1.0f};
    touchButton(root, "Jump", "JUMP", "Jump", kCorner, {-95.0f, -110.0f}, 130.0f);
    touchButton(root, "Crouch", "CROUCH", "Crouch", kCorner, {-240.0f, -80.0f}, 100.0f);
    touchButton(root, "Aim", "AIM", "Aim", kCorner, {-95.0f, -265.0f}, 100.0f);
    touchButton(root, "Grenade", "GRENADE", "ThrowGrenade", kCorner, {-220.0f, -210.0f}, 100.0f);
    touchButton(root, "Melee", "MELEE", "Melee", kCorner, {-330.0f, -150.0f}, 100.0f);
    // The two arrows are one group, clear of the top bar on either side, so a left-handed layout that mirrors
    // the controls' places keeps back on the left and forward on the right.
    SceneObject& cycle =
        UiBuilder::widget(root, "WeaponCycle", {1.0f, 0.0f}, {-50.0f, 112.0f}, {220.0f, 100.0f});
    // This arrow passes an empty virtual button name and carries only the axis value -1; the next
    // arrow has both the CycleWeapons name and the axis value +1.
    auto& previous =
        touchButton(cycle, "PreviousWeapon", "\xE2\x97\x80", "", {0.0f, 0.5f}, {0.0f, 0.0f}, 100.0f);
    previous.axis = "CycleWeapons";
    previous.axisValue = -1.0f;
    auto& next =
        touchButton(cycle, "NextWeapon", "\xE2\x96\xB6", "CycleWeapons", {1.0f, 0.5f}, {0.0f, 0.0f}, 100.0f);
    next.axis = "CycleWeapons";
    next.axisValue = 1.0f;
    // The arrows come from the symbol font and read small at the label size.
    for (ww::TouchButton* arrow : {&previous, &next})
        arrow->sceneObject().findChild("Label")->getComponent<Text>()->fontSize = 40.0f;
    return root;
}

// touchControls does not add these three, so a touch layout has them only when this is called as
// well.
void GameUiKit::fireButtons(SceneObject& touch) {
    constexpr glm::vec2 kCorner{1.0f, 1.0f};
    touchButton(touch, "Fire", "FIRE", "Fire", kCorner, {-270.0f, -380.0f}, 140.0f);
    touchButton(touch, "Zoom", "ZOOM", "Zoom", kCorner, {-430.0f, -260.0f}, 100.0f);
    // These buttons share their corner with those of touchControls, so a new position must be
    // checked against both sets. Reload and Melee lie 120 apart across and 60 apart in height,
    // about 134 in all, which keeps two circles of diameter 100 from touching.
    touchButton(touch, "Reload", "RELOAD", "Reload", kCorner, {-450.0f, -90.0f}, 100.0f);
}
