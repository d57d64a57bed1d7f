/*
 * Builds the game's widgets in its own theme, mostly by one pattern: make an object, place its
 * rectangle, add a shape, then add the control and its children. `widget`, `fill`, `shape` and
 * `text` are the pieces that the larger builders are made of. Those return the part a caller goes
 * on to change, such as the fill of a bar or the value text of a badge. `touchControls` sits on
 * top and lays out a whole set of on-screen controls. Shared colours and radii come from `theme`,
 * and nothing is kept between calls.
 */
#include "engine/ui/UiKit.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LookPad.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/TouchButton.h"

namespace ww {
namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};

// The child follows the parent's size and stays `inset` in from its edges, so it needs no size of
// its own.
SceneObject& fill(SceneObject& parent, const std::string& name, float inset = 0.0f) {
    SceneObject& o = parent.scene().createObject(name, &parent);
    o.addComponent<RectTransform>().stretch(inset);
    return o;
}

Image& shape(SceneObject& o, Image::Shape s, glm::vec4 color) {
    auto& image = o.addComponent<Image>();
    image.shape = s;
    image.setColor(color);
    return image;
}

Text& text(SceneObject& o, const std::string& value, Text::Font font, float size, glm::vec4 color) {
    auto& t = o.addComponent<Text>();
    t.setText(value);
    t.font = font;
    t.fontSize = size;
    t.setColor(color);
    return t;
}

// Anchored to the middle of the parent's left edge, so that it can take the coin's place in a
// badge.
void star(SceneObject& parent, glm::vec2 position) {
    SceneObject& o = UiKit::widget(parent, "Star", {0.0f, 0.5f}, position, {54, 54});
    auto& s = shape(o, Image::Shape::Star, theme::kAmber);
    s.outlineWidth = 2.5f;
    s.outlineColor = {0.55f, 0.3f, 0.05f, 1.0f};
}

}  // namespace

SceneObject& UiKit::canvas(Scene& scene, const std::string& name, Canvas::RenderMode mode) {
    SceneObject& o = scene.createObject(name);
    o.addComponent<Canvas>().renderMode = mode;
    o.addComponent<RectTransform>().stretch();
    return o;
}

// `anchor` is a fraction of the parent's rectangle with y running downwards, so {0, 0} is the top
// left corner and {1, 1} the bottom right. `position` is the offset from that point, which makes
// it negative for a widget set in from the right or bottom edge.
SceneObject& UiKit::widget(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size) {
    SceneObject& o = parent.scene().createObject(name, &parent);
    o.addComponent<RectTransform>().place(anchor, position, size);
    return o;
}

Image& UiKit::panel(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size, glm::vec4 color) {
    auto& image = shape(widget(parent, name, anchor, position, size), Image::Shape::RoundedRect, color);
    image.cornerRadius = theme::kPanelRadius;
    image.shadowSize = theme::kShadowSize;
    image.shadowOffset = {0.0f, 8.0f};
    image.shadowColor = theme::kShade;
    image.outlineWidth = 2.0f;
    image.outlineColor = {1.0f, 0.95f, 0.8f, 0.12f};
    return image;
}

Text& UiKit::label(SceneObject& parent, const std::string& name, const std::string& value, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size, Text::Font font, float fontSize, glm::vec4 color) {
    return text(widget(parent, name, anchor, position, size), value, font, fontSize, color);
}

Text& UiKit::title(SceneObject& parent, const std::string& name, const std::string& value, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size, float fontSize) {
    // A plain label in the heading font; the outline and shadow added below set the letters off
    // from what lies behind them.
    Text& t =
        label(parent, name, value, anchor, position, size, Text::Font::Heading, fontSize, theme::kCream);
    t.outlineWidth = 2.5f;
    t.outlineColor = {0.1f, 0.06f, 0.03f, 0.9f};
    t.shadowOffset = {0.0f, 4.0f};
    t.shadowColor = {0.0f, 0.0f, 0.0f, 0.5f};
    return t;
}

Button& UiKit::bigButton(SceneObject& parent, const std::string& name, const std::string& value,
                         glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 color) {
    SceneObject& o = widget(parent, name, anchor, position, size);
    auto& face = shape(o, Image::Shape::RoundedRect, color);
    // The cap at half the height keeps the corners from meeting on a low button: one 30 high gets
    // a radius of 15 at most.
    face.cornerRadius = std::min(theme::kButtonRadius, size.y * 0.5f);
    face.bevel = 6.0f;
    face.highlight = 0.7f;
    face.shadowSize = 12.0f;
    face.shadowOffset = {0.0f, 10.0f};
    face.shadowColor = theme::kShade;
    // Sits on the same object as the face, so the shape that is seen is also the one that is
    // pressed.
    auto& button = o.addComponent<Button>();
    // Room at the sides, so a long label shrinks before its outline touches the edge.
    SceneObject& labelObject = fill(o, "Label");
    // Replaces the offsets `fill` has set. The second pair is measured from the right and bottom
    // edges, so a negative value goes inwards: a 300-wide button leaves 272 for its label.
    labelObject.getComponent<RectTransform>()->setOffsets({14.0f, 0.0f}, {-14.0f, 0.0f});
    // The letters take 42 percent of the height up to a limit of 40: a button 80 high gets 33.6,
    // and one 100 high gets 40 instead of 42.
    Text& t = text(labelObject, value, Text::Font::Heading, std::min(size.y * 0.42f, 40.0f), theme::kCream);
    t.outlineWidth = 2.0f;
    t.outlineColor = {0.25f, 0.13f, 0.04f, 0.85f};
    t.shadowOffset = {0.0f, 3.0f};
    t.shadowColor = {0.0f, 0.0f, 0.0f, 0.35f};
    return button;
}

// The line widths, inset, shadow and letters are all multiplied by `k`, so the coin keeps its
// proportions at another size. A new measure added here needs the same factor.
SceneObject& UiKit::coin(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                         float diameter) {
    const float k = diameter / 50.0f;  // the coin is drawn at 50 reference pixels and scaled
    SceneObject& o = widget(parent, name, anchor, position, {diameter, diameter});
    auto& outer = shape(o, Image::Shape::Ellipse, theme::kGold);
    outer.outlineWidth = 3.0f * k;
    outer.outlineColor = {0.70f, 0.45f, 0.08f, 1.0f};
    outer.shadowSize = 4.0f * k;
    outer.shadowOffset = {0.0f, 3.0f * k};
    // An inset of 9 on both sides leaves a face 32 across at a diameter of 50, and 64 across at
    // 100.
    SceneObject& inner = fill(o, "Face", 9.0f * k);
    auto& face = shape(inner, Image::Shape::Ellipse, {1.0f, 0.92f, 0.55f, 1.0f});
    face.outlineWidth = 2.0f * k;
    face.outlineColor = {0.85f, 0.6f, 0.15f, 1.0f};
    // Made after the face so that it lies over it. It fills the whole coin, and the default
    // alignment of Text puts it in the centre.
    text(fill(o, "Mark"), "$", Text::Font::Hud, 30.0f * k, {0.62f, 0.38f, 0.06f, 1.0f});
    return o;
}

Text& UiKit::badge(SceneObject& parent, const std::string& name, BadgeIcon icon, const std::string& value,
                   glm::vec2 anchor, glm::vec2 position, float width) {
    // The height is fixed and callers choose only the width, so the offsets and letter size below
    // can be plain numbers that suit 64.
    constexpr float kHeight = 64.0f;
    SceneObject& o = widget(parent, name, anchor, position, {width, kHeight});
    auto& pill = shape(o, Image::Shape::RoundedRect, theme::kGlass);
    pill.cornerRadius = kHeight * 0.5f;
    pill.outlineWidth = 2.0f;
    pill.outlineColor = {1.0f, 0.9f, 0.6f, 0.25f};
    pill.shadowSize = 8.0f;
    pill.shadowOffset = {0.0f, 4.0f};
    pill.shadowColor = {0.0f, 0.0f, 0.0f, 0.3f};
    // Both icons go 34 in from the left edge, so the value beside them starts at the same place
    // for either one.
    if (icon == BadgeIcon::Coin)
        coin(o, "Coin", {0.0f, 0.5f}, {34.0f, 0.0f});
    else
        star(o, {34.0f, 0.0f});
    SceneObject& v = o.scene().createObject("Value", &o);
    // The value gets the room the icon leaves: it starts 72 in and stops 18 before the right edge,
    // so a 200-wide badge gives it 110. The 4 at the top alone moves the middle of the text down
    // by 2.
    v.addComponent<RectTransform>().setOffsets({72.0f, 4.0f}, {-18.0f, 0.0f});
    Text& t = text(v, value, Text::Font::Hud, 46.0f, theme::kCream);
    // Right alignment holds the last digit in place while a growing number extends to the left.
    t.align = Text::Align::Right;
    t.shadowOffset = {0.0f, 2.0f};
    return t;
}

Image& UiKit::bar(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                  glm::vec2 size, glm::vec4 color) {
    SceneObject& o = widget(parent, name, anchor, position, size);
    auto& track = shape(o, Image::Shape::RoundedRect, {0.0f, 0.0f, 0.0f, 0.45f});
    track.cornerRadius = size.y * 0.5f;
    track.outlineWidth = 2.0f;
    track.outlineColor = {1.0f, 1.0f, 1.0f, 0.18f};
    // 15 percent of the height, but at least 3: a 30-high bar gets 4.5, and a 12-high one gets 3
    // instead of 1.8, so the track does not vanish behind the fill.
    const float inset = std::max(3.0f, size.y * 0.15f);
    auto& fillImage = shape(fill(o, "Fill", inset), Image::Shape::RoundedRect, color);
    // The track's radius less the inset, which keeps the fill's ends as half circles: at height 30
    // it is 15 - 4.5 = 10.5, half of the fill's 21.
    fillImage.cornerRadius = size.y * 0.5f - inset;
    fillImage.highlight = 0.6f;
    fillImage.fillMethod = Image::FillMethod::Horizontal;
    // Starts empty; the caller shows a value by setting the amount on the returned fill.
    fillImage.setFillAmount(0.0f);
    return fillImage;
}

Scrollbar& UiKit::slider(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                         glm::vec2 size) {
    SceneObject& o = widget(parent, name, anchor, position, size);
    auto& track = shape(o, Image::Shape::RoundedRect, {0.0f, 0.0f, 0.0f, 0.45f});
    track.cornerRadius = size.y * 0.5f;
    track.outlineWidth = 2.0f;
    track.outlineColor = {1.0f, 1.0f, 1.0f, 0.18f};
    auto& bar = o.addComponent<Scrollbar>();
    SceneObject& handle = fill(o, "Handle");
    // The scrollbar works on the handle's rectangle and the visible knob is a child of it, so the
    // handle itself needs no Image.
    bar.handle = handle.getComponent<RectTransform>();
    // Expresses the knob's width as a share of the track's length: a 320 by 25 track has a knob 40
    // across, so the share is 0.125. A track shorter than the knob is capped at 1.
    bar.handleSize = std::min(1.0f, size.y * 1.6f / size.x);
    // Centred with its own fixed size, so the knob stays a circle when the handle is wider than it
    // is high.
    SceneObject& knob = widget(handle, "Knob", kCentre, {0.0f, 0.0f}, glm::vec2(size.y * 1.6f));
    auto& k = shape(knob, Image::Shape::Ellipse, theme::kAmber);
    k.outlineWidth = 3.0f;
    k.outlineColor = theme::kCream;
    k.shadowSize = 6.0f;
    k.shadowOffset = {0.0f, 4.0f};
    return bar;
}

Joystick& UiKit::joystick(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                          float diameter) {
    SceneObject& o = widget(parent, name, anchor, position, glm::vec2(diameter));
    auto& base = shape(o, Image::Shape::Ellipse, theme::kGlass);
    base.outlineWidth = 3.0f;
    base.outlineColor = {1.0f, 0.95f, 0.8f, 0.35f};
    auto& stick = o.addComponent<Joystick>();
    // Tied to the diameter like the knob below: 220 gives a radius of 88 and a knob 99 across.
    stick.radius = diameter * 0.4f;
    SceneObject& knob = widget(o, "Knob", kCentre, {0.0f, 0.0f}, glm::vec2(diameter * 0.45f));
    auto& k = shape(knob, Image::Shape::Ellipse, {0.98f, 0.94f, 0.85f, 0.85f});
    k.outlineWidth = 3.0f;
    k.outlineColor = {1.0f, 1.0f, 1.0f, 0.9f};
    k.shadowSize = 8.0f;
    // The knob is made after the stick, so the link has to wait until here.
    stick.knob = knob.getComponent<RectTransform>();
    return stick;
}

LookPad& UiKit::lookPad(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size) {
    SceneObject& o = widget(parent, name, anchor, position, size);
    auto& area = shape(o, Image::Shape::RoundedRect, {1.0f, 1.0f, 1.0f, 0.05f});
    area.cornerRadius = theme::kPanelRadius;
    area.outlineWidth = 2.0f;
    area.outlineColor = {1.0f, 1.0f, 1.0f, 0.12f};
    // The words do not catch the pointer, so a drag that starts on them still belongs to the pad.
    text(fill(o, "Hint"), "DRAG TO LOOK", Text::Font::Hud, 30.0f, {1.0f, 1.0f, 1.0f, 0.3f});
    // Goes on the object that holds the area's Image, since that Image is what catches the finger.
    return o.addComponent<LookPad>();
}

TouchButton& UiKit::touchButton(SceneObject& parent, const std::string& name, const std::string& value,
                                const std::string& virtualButton, glm::vec2 anchor, glm::vec2 position,
                                float diameter) {
    SceneObject& o = widget(parent, name, anchor, position, glm::vec2(diameter));
    auto& face = shape(o, Image::Shape::Ellipse, {0.96f, 0.68f, 0.18f, 0.7f});
    face.outlineWidth = 3.0f;
    face.outlineColor = {1.0f, 0.95f, 0.8f, 0.8f};
    face.shadowSize = 8.0f;
    face.shadowOffset = {0.0f, 4.0f};
    auto& button = o.addComponent<TouchButton>();
    // May be empty: the button then drives only its axis, as the PreviousWeapon arrow below does.
    button.button = virtualButton;
    button.pressedTint = {0.75f, 0.75f, 0.75f, 1.0f};
    // Letters are 30 percent of the diameter, so 130 gives 39 and 90 gives 27. A word too wide for
    // the button is drawn smaller, down to the text's minimum size.
    Text& t = text(fill(o, "Label"), value, Text::Font::Hud, diameter * 0.3f, theme::kCream);
    t.shadowOffset = {0.0f, 2.0f};
    return button;
}

SceneObject& UiKit::touchControls(SceneObject& canvas) {
    // One root holds the whole set, so the caller can handle all the controls through the object
    // returned.
    SceneObject& root = fill(canvas, "TouchControls");
    // The pad shares the right half with the buttons, so it is made first and they lie over it.
    SceneObject& look = root.scene().createObject("LookPad", &root);
    look.addComponent<RectTransform>().setOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
    // Moving only the left anchor to the middle leaves the pad the right half: on a canvas 1920
    // wide it runs from 960 to 1920. The stick keeps the left side to itself.
    look.getComponent<RectTransform>()->anchorMin.x = 0.5f;
    auto& area = look.addComponent<Image>();
    area.setColor({1.0f, 1.0f, 1.0f, 0.0f});  // invisible, but it catches the fingers
    look.addComponent<LookPad>();
    // Measured from the bottom left corner; y runs downwards, so -170 goes up from the edge.
    joystick(root, "Joystick", {0.0f, 1.0f}, {170.0f, -170.0f}, 220.0f);
    // The action buttons are all measured from the bottom right corner, so the group keeps its
    // shape and place there on a canvas of another size.
    constexpr glm::vec2 kCorner{1.0f, 1.0f};
    touchButton(root, "Jump", "JUMP", "Jump", kCorner, {-95.0f, -110.0f}, 130.0f);
    touchButton(root, "Crouch", "CROUCH", "Crouch", kCorner, {-240.0f, -80.0f}, 100.0f);
    touchButton(root, "Aim", "AIM", "Aim", kCorner, {-95.0f, -265.0f}, 100.0f);
    // Object name, label and virtual button are separate: paths use "Grenade", while the button
    // held is "ThrowGrenade".
    touchButton(root, "Grenade", "GRENADE", "ThrowGrenade", kCorner, {-225.0f, -215.0f}, 90.0f);
    touchButton(root, "Melee", "MELEE", "Melee", kCorner, {-330.0f, -150.0f}, 90.0f);
    auto& previous =
        touchButton(root, "PreviousWeapon", "\xE2\x97\x80", "", {1.0f, 0.0f}, {-190.0f, 70.0f}, 80.0f);
    // With no virtual button, holding this arrow does nothing but set the axis to -1.
    previous.axis = "CycleWeapons";
    previous.axisValue = -1.0f;
    auto& next =
        touchButton(root, "NextWeapon", "\xE2\x96\xB6", "CycleWeapons", {1.0f, 0.0f}, {-90.0f, 70.0f}, 80.0f);
    // This arrow holds the virtual button "CycleWeapons" and also sets the axis of that name. The
    // sign of the axis tells the two arrows apart, and releasing either one sets it back to 0.
    next.axis = "CycleWeapons";
    next.axisValue = 1.0f;
    // The arrows come from the symbol font and read small at the label size.
    for (TouchButton* arrow : {&previous, &next})
        arrow->sceneObject().findChild("Label")->getComponent<Text>()->fontSize = 40.0f;
    return root;
}

}  // namespace ww
