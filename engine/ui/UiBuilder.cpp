/*
 * Creates scene objects, adds their components, sets a neutral look and returns references to the
 * new parts. `widget` and `fill` make the placed objects, `shape` and `text` put a graphic on one,
 * and the larger builders combine these four. Composite controls are also wired to their own
 * children here, as a slider is to its handle and a joystick to its knob. Nothing is kept between
 * calls, so the scene holds all the results.
 */
#include "engine/ui/UiBuilder.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LookPad.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/TouchButton.h"

namespace ww {
namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};

/// A dark rounded track with a faint rim, as bars and sliders run in.
void track(SceneObject& o, glm::vec2 size) {
    auto& t = UiBuilder::shape(o, Image::Shape::RoundedRect, {0.0f, 0.0f, 0.0f, 0.45f});
    // Half the height rounds the ends into half circles: a 20-high track gets a radius of 10.
    t.cornerRadius = size.y * 0.5f;
    t.outlineWidth = 2.0f;
    t.outlineColor = {1.0f, 1.0f, 1.0f, 0.18f};
}

}  // namespace

SceneObject& UiBuilder::canvas(Scene& scene, const std::string& name, Canvas::RenderMode mode) {
    SceneObject& o = scene.createObject(name);
    o.addComponent<Canvas>().renderMode = mode;
    // Stretched, so that children can anchor to the edges and corners of the whole canvas.
    o.addComponent<RectTransform>().stretch();
    return o;
}

SceneObject& UiBuilder::widget(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                               glm::vec2 position, glm::vec2 size) {
    SceneObject& o = parent.scene().createObject(name, &parent);
    o.addComponent<RectTransform>().place(anchor, position, size);
    return o;
}

// The rectangle follows the parent's size, so the child needs no size of its own.
SceneObject& UiBuilder::fill(SceneObject& parent, const std::string& name, float inset) {
    SceneObject& o = parent.scene().createObject(name, &parent);
    o.addComponent<RectTransform>().stretch(inset);
    return o;
}

Image& UiBuilder::shape(SceneObject& o, Image::Shape s, glm::vec4 color) {
    auto& image = o.addComponent<Image>();
    image.shape = s;
    image.setColor(color);
    return image;
}

Text& UiBuilder::text(SceneObject& o, const std::string& value, Text::Font font, float size,
                      glm::vec4 color) {
    auto& t = o.addComponent<Text>();
    t.setText(value);
    t.font = font;
    t.fontSize = size;
    t.setColor(color);
    return t;
}

Text& UiBuilder::label(SceneObject& parent, const std::string& name, const std::string& value,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size, Text::Font font, float fontSize,
                       glm::vec4 color) {
    return text(widget(parent, name, anchor, position, size), value, font, fontSize, color);
}

Image& UiBuilder::bar(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size, glm::vec4 color) {
    SceneObject& o = widget(parent, name, anchor, position, size);
    track(o, size);
    // A 40-high bar gets an inset of 6, and a 10-high one gets 3 instead of 1.5, so the track
    // still shows around a thin fill.
    const float inset = std::max(3.0f, size.y * 0.15f);
    auto& fillImage = shape(fill(o, "Fill", inset), Image::Shape::RoundedRect, color);
    // Taking the inset off the track's radius keeps the two curves parallel: at height 40 it is 20
    // - 6 = 14, half of the fill's own height of 28.
    fillImage.cornerRadius = size.y * 0.5f - inset;
    fillImage.highlight = 0.6f;
    fillImage.fillMethod = Image::FillMethod::Horizontal;
    fillImage.setFillAmount(0.0f);
    return fillImage;
}

Scrollbar& UiBuilder::slider(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                             glm::vec2 position, glm::vec2 size, glm::vec4 knobColor) {
    SceneObject& o = widget(parent, name, anchor, position, size);
    track(o, size);
    auto& bar = o.addComponent<Scrollbar>();
    SceneObject& handle = fill(o, "Handle");
    // The scrollbar is given the handle's rectangle; the knob is a child centred in it, so it goes
    // wherever the handle goes.
    bar.handle = handle.getComponent<RectTransform>();
    // The handle's share of the track's length matches the knob's width: on a 400 by 20 track the
    // knob is 32 across, which gives 0.08. The cap at 1 covers a track shorter than its knob.
    bar.handleSize = std::min(1.0f, size.y * 1.6f / size.x);
    // A size of its own keeps the knob round whatever the handle's proportions are.
    SceneObject& knob = widget(handle, "Knob", kCentre, {0.0f, 0.0f}, glm::vec2(size.y * 1.6f));
    auto& k = shape(knob, Image::Shape::Ellipse, knobColor);
    k.outlineWidth = 3.0f;
    k.outlineColor = {1.0f, 1.0f, 1.0f, 0.9f};
    k.shadowSize = 6.0f;
    k.shadowOffset = {0.0f, 4.0f};
    return bar;
}

Joystick& UiBuilder::joystick(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                              glm::vec2 position, float diameter) {
    SceneObject& o = widget(parent, name, anchor, position, glm::vec2(diameter));
    auto& base = shape(o, Image::Shape::Ellipse, {0.0f, 0.0f, 0.0f, 0.45f});
    base.outlineWidth = 3.0f;
    base.outlineColor = {1.0f, 1.0f, 1.0f, 0.35f};
    auto& stick = o.addComponent<Joystick>();
    // Radius and knob both scale with the diameter: 200 gives a radius of 80 and a knob 90 across.
    stick.radius = diameter * 0.4f;
    SceneObject& knob = widget(o, "Knob", kCentre, {0.0f, 0.0f}, glm::vec2(diameter * 0.45f));
    auto& k = shape(knob, Image::Shape::Ellipse, {1.0f, 1.0f, 1.0f, 0.85f});
    k.outlineWidth = 3.0f;
    k.outlineColor = {1.0f, 1.0f, 1.0f, 0.9f};
    k.shadowSize = 8.0f;
    // Can only be linked once the knob exists; its RectTransform is the one `widget` added.
    stick.knob = knob.getComponent<RectTransform>();
    return stick;
}

LookPad& UiBuilder::lookPad(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size) {
    SceneObject& o = widget(parent, name, anchor, position, size);
    auto& area = shape(o, Image::Shape::RoundedRect, {1.0f, 1.0f, 1.0f, 0.05f});
    area.cornerRadius = 26.0f;
    area.outlineWidth = 2.0f;
    area.outlineColor = {1.0f, 1.0f, 1.0f, 0.12f};
    // A Text ignores the pointer by default, so a finger put down on the words still reaches the
    // pad.
    text(fill(o, "Hint"), "DRAG TO LOOK", Text::Font::Hud, 30.0f, {1.0f, 1.0f, 1.0f, 0.3f});
    return o.addComponent<LookPad>();
}

TouchButton& UiBuilder::touchButton(SceneObject& parent, const std::string& name, const std::string& value,
                                    const std::string& virtualButton, glm::vec2 anchor, glm::vec2 position,
                                    float diameter, glm::vec4 faceColor) {
    SceneObject& o = widget(parent, name, anchor, position, glm::vec2(diameter));
    auto& face = shape(o, Image::Shape::Ellipse, faceColor);
    face.outlineWidth = 3.0f;
    face.outlineColor = {1.0f, 1.0f, 1.0f, 0.8f};
    face.shadowSize = 8.0f;
    face.shadowOffset = {0.0f, 4.0f};
    auto& button = o.addComponent<TouchButton>();
    button.button = virtualButton;
    button.pressedTint = {0.75f, 0.75f, 0.75f, 1.0f};
    // The letters scale with the button, so a diameter of 110 gives 33. The label lets presses
    // through to the face behind it.
    Text& t = text(fill(o, "Label"), value, Text::Font::Hud, diameter * 0.3f, {1.0f, 1.0f, 1.0f, 1.0f});
    t.shadowOffset = {0.0f, 2.0f};
    return button;
}

}  // namespace ww
