/*
 * Builds the hidden screen where the player picks a level in one of three forests. The controller
 * is added first, because the buttons call into it and each later step stores a widget in it. Each
 * forest gets its own hidden panel holding a carousel of ten cards, and a chosen card passes only
 * its level index to `choose`, so the caller has to know the forest from elsewhere. The menu scene
 * still has to connect the birds button and the boar rush's main menu after this returns.
 */
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "game/content/Forests.h"
#include "game/content/MenuPictures.h"
#include "game/menus/BoarRushButton.h"
#include "game/menus/LevelSelectionController.h"
#include "game/scenes/MenuScreens.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShopUi.h"
#include "game/widgets/CarouselCardHorizontal.h"
#include "game/widgets/ScreenParts.h"
#include "game/widgets/TaptoPlayORLocked.h"

using namespace sceneui;

namespace {

/// One level card of forest `forest`: the level's number on the forest's picture, a lock while it is locked
/// and a "Tap to Play" label when it is not. A tap centres it; a tap on it in the centre, unlocked, calls
/// `choose` with the level's index.
void levelCard(ww::Scene& scene, ww::SceneObject& row, int forest, int level,
               const std::shared_ptr<ww::Texture>& picture, const std::function<void(int)>& choose) {
    // Object names count from one while the card's id and callback count from zero: level 0 is
    // "Level1" and reports 0.
    ww::SceneObject& card =
        widget(scene, "Level" + std::to_string(level + 1), &row, {0.5f, 0.5f}, {}, {240, 300});
    panel(card, kCream, 22.0f).shadowSize = 16.0f;
    ww::SceneObject& art = widget(scene, "Picture", &card, {0.5f, 0.0f}, {0, 110}, {220, 200});
    ww::Image& image = art.addComponent<ww::Image>();
    image.texture = picture;
    image.cornerRadius = 16.0f;
    ww::Text& number =
        label(fill(scene, "Number", &art), std::to_string(level + 1), ww::Text::Font::Hud, 120.0f);
    number.outlineWidth = 4.0f;
    card.addComponent<ww::Button>();
    auto& item = card.addComponent<CarouselCardHorizontal>();
    // `choose` is captured by copy, so the card keeps a working callback after the builder's
    // reference parameter has gone.
    item.addChosenListener([choose, level] { choose(level); });
    item.buttonId = level;
    // For forests 1 to 3 exactly one flag is true; forest 2 gives false, true, false.
    item.isBird01_Env01 = forest == 1;
    item.isBird01_Env02 = forest == 2;
    item.isBird01_Env03 = forest == 3;
    item.rawImage = &image;
    ww::SceneObject& tap = widget(scene, "TapToPlay", &card, {0.5f, 1.0f}, {0, -45}, {220, 50});
    label(tap, "Tap to Play", ww::Text::Font::Hud, 36.0f, kForestDark).shadowOffset = {0.0f, 0.0f};
    pulse(tap);
    tap.addComponent<TaptoPlayORLocked>().mybutton = &item;
}

/// Forest `forest`'s panel: its name and its carousel of ten levels.
ww::Carousel& forestPanel(ww::Scene& scene, ww::SceneObject& screenObject, int forest,
                          ww::Ref<ww::SceneObject>& out, const std::function<void(int)>& choose) {
    ww::SceneObject& panelObject = fill(scene, "Levels0" + std::to_string(forest), &screenObject);
    label(widget(scene, "Forest", &panelObject, {0.5f, 0.0f}, {0, 170}, {900, 70}), Forests::of(forest).name,
          ww::Text::Font::Heading, 56.0f)
        .outlineWidth = 3.0f;
    ww::SceneObject& row = widget(scene, "Carousel", &panelObject, {0.5f, 0.5f}, {0, 60}, {1280, 330});
    auto& carousel = row.addComponent<ww::Carousel>();
    carousel.spacing = 270.0f;
    // Fetched once per forest, so all ten cards share one texture.
    const auto picture = menupictures::levelCard(forest);
    for (int level = 0; level < 10; ++level)
        levelCard(scene, row, forest, level, picture, choose);
    // The panel goes back through `out` and the carousel as the return value. The panel is hidden
    // here and this builder never turns one on.
    out = &panelObject;
    panelObject.setActive(false);
    return carousel;
}

}  // namespace

LevelSelectionController& buildLevelSelectionScreen(ww::Scene& scene, ww::SceneObject& root,
                                                    const std::function<void(int)>& choose) {
    ww::SceneObject& screenObject = screen(scene, "LevelSelection", &root, {0, 0, 0, 0});
    auto& levels = screenObject.addComponent<LevelSelectionController>();
    ww::Text* cash = nullptr;
    ww::Text* score = nullptr;
    shopui::topBar(scene, screenObject, cash, score);
    levels.TotalCoinsText = cash;
    levels.TotalScoreText = score;
    shopui::title(scene, screenObject, "CHOOSE YOUR HUNT");
    // Each call fills two fields: `Levels01` receives the panel object, `levelEnv01` the carousel
    // inside it.
    levels.levelEnv01 = &forestPanel(scene, screenObject, 1, levels.Levels01, choose);
    levels.levelEnv02 = &forestPanel(scene, screenObject, 2, levels.Levels02, choose);
    levels.levelEnv03 = &forestPanel(scene, screenObject, 3, levels.Levels03, choose);
    // This button and the disabled one below have the same anchor, offset and size, so swapping
    // one for the other leaves BACK in place.
    levels.backButtonEnabled =
        &button(scene, "BackButton", &screenObject, {0.0f, 1.0f}, {110, -70}, {180, 80}, "BACK", kBerry,
                call<IMenuController>(levels, &IMenuController::SwitchPreviousMenu))
             .sceneObject();
    // No callback here: the menu scene finds this button by its name directly under the screen and
    // adds the switch to the birds screen, so keep both name and parent.
    button(scene, "BirdsButton", &screenObject, {1.0f, 1.0f}, {-130, -70}, {220, 80}, "BIRDS", kBark,
           nullptr);
    // The boar rush of the centred level; the menu scene gives it the main menu that starts it.
    auto& rush = screenObject.addComponent<BoarRushButton>();
    rush.levels = &levels;
    rush.button = &button(scene, "BoarRushButton", &screenObject, {0.5f, 1.0f}, {0, -70}, {360, 80},
                          "BOAR RUSH", kBerry, call(rush, &BoarRushButton::Press));
    // Relies on `button` having made a child called "Label" with a text on it; the lookup result
    // is used without a null test.
    rush.label = rush.button->sceneObject().findChild("Label")->getComponent<ww::Text>();
    levels.backButtonDisbaled = &disabled(button(scene, "BackButtonDisabled", &screenObject, {0.0f, 1.0f},
                                                 {110, -70}, {180, 80}, "BACK", kBerry, nullptr))
                                     .sceneObject();
    // Comes after the last field is set, since a check placed earlier would see parts not yet
    // built. A new widget field needs its own entry in this chain.
    screenparts::PartCheck{levels}("Levels01", levels.Levels01)("Levels02", levels.Levels02)(
        "Levels03", levels.Levels03)("levelEnv01", levels.levelEnv01)("levelEnv02", levels.levelEnv02)(
        "levelEnv03", levels.levelEnv03)("TotalCoinsText", levels.TotalCoinsText)(
        "TotalScoreText", levels.TotalScoreText)("backButtonEnabled", levels.backButtonEnabled)(
        "backButtonDisbaled", levels.backButtonDisbaled);
    screenObject.setActive(false);
    return levels;
}
