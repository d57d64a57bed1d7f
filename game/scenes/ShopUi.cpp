/*
 * Builds the pieces that menu screens have in common, each from the sceneui widgets and hung under
 * the object passed in. Positions are fixed offsets from an anchor on that parent, so the pieces
 * fit together only while their sizes agree. Texts that change later are handed back to the
 * caller, by out parameter or return value.
 */
#include "game/scenes/ShopUi.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/IMenuController.h"
#include "game/scenes/SceneUi.h"

using namespace sceneui;

namespace shopui {

// The outs are only written, so they may come in null. The title shares this strip's anchor and
// height on screen: it covers 410 to 870 of the 1280 width, between badges centred at 150 and
// 1010.
void topBar(ww::Scene& scene, ww::SceneObject& screen, ww::Text*& cash, ww::Text*& score) {
    ww::SceneObject& top = widget(scene, "TopBar", &screen, {0.5f, 0.0f}, {0, 50}, {1280, 100});
    cash = &badge(scene, "Cash", &top, {0.0f, 0.5f}, {150, 0}, false);
    score = &badge(scene, "Score", &top, {1.0f, 0.5f}, {-270, 0}, true);
}

void title(ww::Scene& scene, ww::SceneObject& screen, const std::string& text) {
    ww::SceneObject& ribbon = widget(scene, "Title", &screen, {0.5f, 0.0f}, {0, 50}, {460, 76});
    // A dark backing, so the title reads over a pale sky as well as over the trees.
    panel(ribbon, {0.0f, 0.0f, 0.0f, 0.35f}, 38.0f).shadowSize = 0.0f;
    ww::SceneObject& words = fill(scene, "Text", &ribbon);
    words.getComponent<ww::RectTransform>()->stretch(10.0f);
    label(words, text, ww::Text::Font::Heading, 50.0f).outlineWidth = 3.0f;
}

ww::SceneObject& backButton(ww::Scene& scene, ww::SceneObject& screen, IMenuController& menu) {
    return button(scene, "BackButton", &screen, {0.0f, 1.0f}, {110, -70}, {180, 80}, "BACK", kBerry,
                  call<IMenuController>(menu, &IMenuController::SwitchPreviousMenu))
        .sceneObject();
}

// The box needs a RectTransform whose sizeDelta holds its real width: 640 gives a text width of
// 560, 40 clear on each side. The y is the text's centre, so 140 covers 100 to 180 below the top.
void note(ww::Scene& scene, ww::SceneObject& box, float y, const std::string& text) {
    const float width = box.getComponent<ww::RectTransform>()->sizeDelta.x - 80.0f;
    ww::Text& t = label(widget(scene, "Note", &box, {0.5f, 0.0f}, {0, y}, {width, 80}), text,
                        ww::Text::Font::Body, 28.0f);
    t.wrap = true;
}

ww::Text& pricePill(ww::Scene& scene, ww::SceneObject& parent, const std::string& name, float x, float y,
                    int amount) {
    // The radius of 23 is half the height of 46, which makes the ends fully round. From the left
    // edge the coin covers 8 to 42 and the amount 42 to 146, so a change to one size must move the
    // other.
    ww::SceneObject& pill = widget(scene, name, &parent, {0.5f, 0.5f}, {x, y}, {150, 46});
    ww::Image& back = panel(pill, {0.0f, 0.0f, 0.0f, 0.6f}, 23.0f);
    back.shadowSize = 0.0f;
    coin(scene, pill, {0.0f, 0.5f}, {25, 0}, 34.0f);
    ww::Text& value = label(widget(scene, "Amount", &pill, {0.0f, 0.5f}, {94, 0}, {104, 42}),
                            std::to_string(amount), ww::Text::Font::Hud, 34.0f, kAmber);
    return value;
}

}  // namespace shopui
