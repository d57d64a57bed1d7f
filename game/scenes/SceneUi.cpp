/*
 * Builds the UI of scenes out of small pieces. The lowest layer creates an object with a rect or
 * puts an image or text on one; the larger builders nest those, or call GameUiKit and move the
 * pivot so that positions mean centres throughout. The builders hand back what they made, so
 * callers go on adjusting it, as several functions here do with each other's results.
 */
#include "game/scenes/SceneUi.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiBuilder.h"
#include "game/widgets/GameUiKit.h"

namespace sceneui {

ww::SceneObject& widget(ww::Scene& scene, const std::string& name, ww::SceneObject* parent, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size) {
    ww::SceneObject& o = scene.createObject(name, parent);
    auto& rect = o.addComponent<ww::RectTransform>();
    rect.place(anchor, position, size);
    // With the pivot in the middle, `position` is where the widget's centre lies from the anchor,
    // and a change of size grows it evenly both ways.
    rect.pivot = {0.5f, 0.5f};
    return o;
}

ww::SceneObject& fill(ww::Scene& scene, const std::string& name, ww::SceneObject* parent) {
    ww::SceneObject& o = scene.createObject(name, parent);
    o.addComponent<ww::RectTransform>().stretch();
    return o;
}

ww::Image& panel(ww::SceneObject& object, glm::vec4 color, float radius) {
    auto& image = object.addComponent<ww::Image>();
    image.setColor(color);
    image.cornerRadius = radius;
    // A square-cornered panel, such as a screen's background, casts no shadow. Callers wanting
    // another shadow set it on the returned image afterwards.
    image.shadowSize = radius > 0.0f ? 14.0f : 0.0f;
    image.shadowColor = kShadow;
    return image;
}

ww::SceneObject& crosshair(ww::Scene& scene, ww::SceneObject& parent) {
    ww::SceneObject& aim = widget(scene, "Crosshair", &parent, {0.5f, 0.5f}, {0, 0}, {60, 60});
    // Each pair is a stroke's centre and size. The upper one is 16 long around -19, so it runs
    // from -27 to -11: the four leave a gap 22 wide in the middle and fit inside the 60 box.
    const glm::vec2 strokes[][2] = {
        {{0, -19}, {4, 16}}, {{0, 19}, {4, 16}}, {{-19, 0}, {16, 4}}, {{19, 0}, {16, 4}}};
    for (const auto& s : strokes) {
        ww::Image& stroke =
            panel(widget(scene, "Stroke", &aim, {0.5f, 0.5f}, s[0], s[1]), {1, 1, 1, 0.9f}, 2.0f);
        stroke.shadowSize = 3.0f;
        stroke.raycastTarget = false;  // a finger on it still turns the view
    }
    return aim;
}

ww::Text& label(ww::SceneObject& object, const std::string& text, ww::Text::Font font, float size,
                glm::vec4 color) {
    ww::Text& t = ww::UiBuilder::text(object, text, font, size, color);
    t.shadowOffset = {0.0f, 2.0f};
    return t;
}

ww::Image& progressBar(ww::Scene& scene, ww::SceneObject& parent, glm::vec2 position, glm::vec2 size,
                       ww::Text*& labelOut) {
    ww::SceneObject& track = widget(scene, "ProgressTrack", &parent, {0.5f, 0.5f}, position, size);
    // Half the height as radius rounds the ends fully.
    auto& back = panel(track, {0.0f, 0.0f, 0.0f, 0.45f}, size.y / 2);
    back.outlineWidth = 2.0f;
    back.outlineColor = {1.0f, 1.0f, 1.0f, 0.25f};
    ww::SceneObject& barObject = fill(scene, "ProgressBar", &track);
    barObject.getComponent<ww::RectTransform>()->stretch(4.0f);
    auto& bar = barObject.addComponent<ww::Image>();
    bar.setColor(kAmber);
    // Smaller by the same 4 as the bar's stretch margin, which keeps the two curves parallel: a
    // track 40 high has radius 20 and its bar 16.
    bar.cornerRadius = size.y / 2 - 4.0f;
    bar.highlight = 0.35f;
    bar.fillMethod = ww::Image::FillMethod::Horizontal;
    bar.setFillAmount(0.0f);
    // The text sits below the track: for a height of 40 its centre is 56 down and its own box 40
    // high, which leaves 16 between them.
    ww::SceneObject& text = widget(scene, "ProgressText", &parent, {0.5f, 0.5f},
                                   position + glm::vec2(0.0f, size.y + 16.0f), {size.x, 40.0f});
    // Nothing here ties the text to the fill, so the caller has to update both as progress moves.
    labelOut = &label(text, "0%", ww::Text::Font::Hud, 34.0f);
    return bar;
}

namespace {
/// GameUiKit places a widget by its anchor point; the scene builders place widgets by their centre.
template <class T>
T& centred(T& part) {
    // The part must already carry a RectTransform. Its anchor and position stay as they were; only
    // the point they refer to moves to the centre.
    part.sceneObject().template getComponent<ww::RectTransform>()->pivot = {0.5f, 0.5f};
    return part;
}
}  // namespace

// `parent` is dereferenced, so it must not be null. An empty `onClick` adds no listener, leaving
// the caller to attach one later.
ww::Button& button(ww::Scene&, const std::string& name, ww::SceneObject* parent, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size, const std::string& text, glm::vec4 color,
                   std::function<void()> onClick) {
    ww::Button& b = centred(GameUiKit::bigButton(*parent, name, text, anchor, position, size, color));
    if (onClick)
        b.addListener(std::move(onClick));
    return b;
}

// Overwrites the face and label colours without keeping the old ones, so a caller enabling the
// button again has to set them itself.
ww::Button& disabled(ww::Button& b) {
    b.setInteractable(false);
    // A white tint leaves the greying to the colours set below.
    b.disabledTint = glm::vec4(1.0f);
    if (auto* face = b.getComponent<ww::Image>())
        face->setColor(kDisabledGrey);
    if (ww::SceneObject* text = b.sceneObject().findChild("Label"))
        text->getComponent<ww::Text>()->setColor({0.85f, 0.85f, 0.82f, 1.0f});
    return b;
}

ww::SceneObject& coin(ww::Scene&, ww::SceneObject& parent, glm::vec2 anchor, glm::vec2 position,
                      float diameter) {
    ww::SceneObject& o = GameUiKit::coin(parent, "Coin", anchor, position, diameter);
    o.getComponent<ww::RectTransform>()->pivot = {0.5f, 0.5f};
    return o;
}

// The clip is built on the first call and shared by the objects that pulse. It swells to 1.08 at
// 0.6 seconds and ends at the scale it began with, so a repeat shows no jump.
void pulse(ww::SceneObject& object) {
    static const auto clip = [] {
        auto c = std::make_shared<ww::AnimationClip>("Pulse", 1.2f);
        c->scaleKey("", 0.0f, glm::vec3(1.0f))
            .scaleKey("", 0.6f, glm::vec3(1.08f))
            .scaleKey("", 1.2f, glm::vec3(1.0f));
        return std::shared_ptr<const ww::AnimationClip>(c);
    }();
    auto& player = object.addComponent<ww::AnimationPlayer>();
    player.addClip(clip);
    player.defaultClip = "Pulse";
}

ww::Text& badge(ww::Scene&, const std::string& name, ww::SceneObject* parent, glm::vec2 anchor,
                glm::vec2 position, bool star) {
    ww::Text& value = GameUiKit::badge(
        *parent, name, star ? GameUiKit::BadgeIcon::Star : GameUiKit::BadgeIcon::Coin, "0", anchor, position);
    // The kit returns the number's text, while the anchor point belongs to the badge around it;
    // hence the pivot is set on the parent instead of through `centred`.
    value.sceneObject().parent()->getComponent<ww::RectTransform>()->pivot = {0.5f, 0.5f};
    return value;
}

namespace {

/// A settings row of the width of a slider with `text` at its left; its control goes at the right.
ww::SceneObject& settingRow(ww::Scene& scene, const std::string& name, ww::SceneObject* parent,
                            glm::vec2 anchor, glm::vec2 position, const std::string& text) {
    ww::SceneObject& row = widget(scene, name, parent, anchor, position, {720, 90});
    // 230 wide and centred 115 from the left edge, the label covers 0 to 230 of the row's 720.
    label(widget(scene, "Label", &row, {0.0f, 0.5f}, {115, 0}, {230, 60}), text, ww::Text::Font::Hud, 44.0f)
        .align = ww::Text::Align::Left;
    return row;
}

}  // namespace

ww::Scrollbar& slider(ww::Scene& scene, const std::string& name, ww::SceneObject* parent, glm::vec2 anchor,
                      glm::vec2 position, const std::string& text) {
    ww::SceneObject& row = settingRow(scene, name, parent, anchor, position, text);
    // The track's centre is 240 in from the right edge, so it covers 250 to 710 and clears the
    // label by 20.
    return centred(GameUiKit::slider(row, "Track", {1.0f, 0.5f}, {-240, 0}, {460, 30}));
}

// The switch starts as "OFF" whatever the setting is; the caller shows the real state, and changes
// it on clicks, through the returned button.
ww::Button& toggle(ww::Scene& scene, const std::string& name, ww::SceneObject* parent, glm::vec2 anchor,
                   glm::vec2 position, const std::string& text, std::function<void()> onClick) {
    ww::SceneObject& row = settingRow(scene, name, parent, anchor, position, text);
    return button(scene, "Switch", &row, {1.0f, 0.5f}, {-80, 0}, {160, 50}, "OFF", kBark, std::move(onClick));
}

// The padlock is layered from plain shapes. The hole is a dark panel 20 narrower than the shackle,
// leaving a rim 10 wide at each side, and the body, made after them, covers their lower ends so
// that only an arch shows above it.
ww::SceneObject& lockBadge(ww::Scene& scene, ww::SceneObject& card, glm::vec2 position) {
    ww::SceneObject& badgeObject = widget(scene, "Locked", &card, {0.5f, 0.0f}, position, {150, 150});
    ww::Image& disc = panel(badgeObject, {0.0f, 0.0f, 0.0f, 0.6f}, 0.0f);
    disc.shape = ww::Image::Shape::Ellipse;
    disc.outlineWidth = 3.0f;
    disc.outlineColor = {1.0f, 1.0f, 1.0f, 0.5f};
    ww::SceneObject& shackle = widget(scene, "Shackle", &badgeObject, {0.5f, 0.5f}, {0, -22}, {48, 52});
    panel(shackle, kCream, 24.0f).shadowSize = 0.0f;
    panel(widget(scene, "Hole", &shackle, {0.5f, 0.5f}, {0, 4}, {28, 40}), {0.08f, 0.08f, 0.08f, 1.0f}, 14.0f)
        .shadowSize = 0.0f;
    ww::Image& body =
        panel(widget(scene, "Body", &badgeObject, {0.5f, 0.5f}, {0, 10}, {70, 52}), kCream, 10.0f);
    body.shadowSize = 0.0f;
    label(widget(scene, "Text", &badgeObject, {0.5f, 1.0f}, {0, -22}, {140, 30}), "LOCKED",
          ww::Text::Font::Hud, 26.0f);
    return badgeObject;
}

ww::SceneObject& screen(ww::Scene& scene, const std::string& name, ww::SceneObject* parent,
                        glm::vec4 background) {
    ww::SceneObject& o = fill(scene, name, parent);
    // A fully transparent background adds no image at all, so such a screen is only a stretched
    // rect.
    if (background.a > 0.0f)
        panel(o, background, 0.0f);
    return o;
}

// Returns the inner box, for the caller to fill, though it is the shade around it that is named
// and hidden. Opening the popup therefore means activating the box's parent; activating the box
// alone shows nothing.
ww::SceneObject& popup(ww::Scene& scene, ww::SceneObject& owner, const std::string& name, int drawOrder,
                       const std::string& heading, float width, float height) {
    ww::SceneObject& shade = screen(scene, name, &owner, {0.0f, 0.0f, 0.0f, 0.6f});
    shade.getComponent<ww::RectTransform>()->drawOrder = drawOrder;
    ww::SceneObject& box = widget(scene, "Box", &shade, {0.5f, 0.5f}, {}, {width, height});
    // Opaque, so a popup opened over another one hides its words.
    ww::Image& face = panel(box, {kPanel.r, kPanel.g, kPanel.b, 1.0f}, 28.0f);
    face.outlineWidth = 3.0f;
    face.outlineColor = {1.0f, 0.85f, 0.4f, 0.5f};
    label(widget(scene, "Heading", &box, {0.5f, 0.0f}, {0, 62}, {width - 40.0f, 70}), heading,
          ww::Text::Font::Heading, 48.0f)
        .outlineWidth = 2.0f;
    shade.setActive(false);
    return box;
}

}  // namespace sceneui
