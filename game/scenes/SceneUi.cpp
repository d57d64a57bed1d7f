#include "game/scenes/SceneUi.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace sceneui {

ww::SceneObject& widget(ww::Scene& scene, const std::string& name, ww::SceneObject* parent, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size) {
    ww::SceneObject& o = scene.createObject(name, parent);
    o.addComponent<ww::RectTransform>().place(anchor, position, size);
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
    image.shadowSize = radius > 0.0f ? 14.0f : 0.0f;
    image.shadowColor = kShadow;
    return image;
}

ww::Text& label(ww::SceneObject& object, const std::string& text, ww::Text::Font font, float size,
                glm::vec4 color) {
    auto& t = object.addComponent<ww::Text>();
    t.setText(text);
    t.font = font;
    t.fontSize = size;
    t.setColor(color);
    t.shadowOffset = {0.0f, 2.0f};
    return t;
}

ww::Image& progressBar(ww::Scene& scene, ww::SceneObject& parent, glm::vec2 position, glm::vec2 size,
                       ww::Text*& labelOut) {
    ww::SceneObject& track = widget(scene, "ProgressTrack", &parent, {0.5f, 0.5f}, position, size);
    auto& back = panel(track, {0.0f, 0.0f, 0.0f, 0.45f}, size.y / 2);
    back.outlineWidth = 2.0f;
    back.outlineColor = {1.0f, 1.0f, 1.0f, 0.25f};
    ww::SceneObject& barObject = fill(scene, "ProgressBar", &track);
    barObject.getComponent<ww::RectTransform>()->stretch(4.0f);
    auto& bar = barObject.addComponent<ww::Image>();
    bar.setColor(kAmber);
    bar.cornerRadius = size.y / 2 - 4.0f;
    bar.highlight = 0.35f;
    bar.fillMethod = ww::Image::FillMethod::Horizontal;
    bar.setFillAmount(0.0f);
    ww::SceneObject& text = widget(scene, "ProgressText", &parent, {0.5f, 0.5f},
                                   position + glm::vec2(0.0f, size.y + 16.0f), {size.x, 40.0f});
    labelOut = &label(text, "0%", ww::Text::Font::Hud, 34.0f);
    return bar;
}

}  // namespace sceneui
