// The bird selection: one group per forest, each a vertical carousel of seven wide bird cards drawn on the
// forest's own picture, clipped to a window between the title and the back button. Only the chosen forest's
// group is shown, and SettingCurrentBird centres it on the last bird the player has unlocked there.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/RectMask.h"
#include "game/content/Forests.h"
#include "game/content/MenuPictures.h"
#include "game/content/ShopPictures.h"
#include "game/economy/BirdSelectionController.h"
#include "game/scenes/EconomyScreens.h"
#include "game/scenes/MenuScreens.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShopUi.h"
#include "game/widgets/BirdLocking.h"
#include "game/widgets/CarouselCardVertical.h"
#include "game/wildlife/SettingCurrentBird.h"

using namespace sceneui;

namespace {

constexpr int kBirdsPerForest = 7;
constexpr glm::vec2 kCardSize{620, 150};

/// Bird `bird` of a forest: the bird on the forest's picture, its name, and its lock badge.
void birdCard(ww::Scene& scene, ww::SceneObject& column, int bird,
              const std::shared_ptr<ww::Texture>& picture) {
    ww::SceneObject& card =
        widget(scene, "Bird" + std::to_string(bird + 1), &column, {0.5f, 0.5f}, {}, kCardSize);
    ww::Image& back = card.addComponent<ww::Image>();  // the picture the card greys while off centre
    back.texture = picture;
    back.cornerRadius = 22.0f;
    back.shadowSize = 14.0f;
    back.shadowColor = kShadow;
    back.outlineWidth = 4.0f;
    back.outlineColor = kCream;
    card.addComponent<ww::Button>().pressedScale = 0.98f;
    card.addComponent<CarouselCardVertical>();
    widget(scene, "Picture", &card, {0.0f, 0.5f}, {96, 0}, {150, 150}).addComponent<ww::Image>().texture =
        paintBird(bird);
    ww::Text& name = label(widget(scene, "Name", &card, {0.0f, 0.5f}, {330, 0}, {300, 70}), birdName(bird),
                           ww::Text::Font::Hud, 56.0f);
    name.align = ww::Text::Align::Left;
    name.outlineWidth = 3.0f;

    auto& lock = card.addComponent<BirdLocking>();
    lock.buttonID = bird;
    ww::SceneObject& open = widget(scene, "Unlocked", &card, {1.0f, 0.5f}, {-80, 0}, {130, 44});
    panel(open, kLeaf, 22.0f).shadowSize = 0.0f;
    label(fill(scene, "Label", &open), "READY", ww::Text::Font::Hud, 32.0f);
    lock.TaptoPlay = &open;
    ww::SceneObject& spot = widget(scene, "Lock", &card, {1.0f, 0.5f}, {-80, -8}, {150, 150});
    spot.transform().setLocalScale({0.6f, 0.6f, 1.0f});
    lockBadge(scene, spot, {0, 75});
    lock.Locked = &spot;
    ww::Text& info = label(widget(scene, "Info", &card, {0.0f, 1.0f}, {330, -24}, {300, 30}),
                           "Hunt on to unlock this bird", ww::Text::Font::BodyBold, 22.0f);
    info.align = ww::Text::Align::Left;
    lock.Info = &info.sceneObject();
}

/// Forest `forest`'s group: its name and its carousel of birds. Hidden until the controller shows it.
ww::Carousel& forestGroup(ww::Scene& scene, ww::SceneObject& screenObject, int forest,
                          ww::Ref<ww::SceneObject>& out) {
    ww::SceneObject& group = fill(scene, "Birds0" + std::to_string(forest), &screenObject);
    label(widget(scene, "Forest", &group, {0.5f, 0.0f}, {0, 130}, {900, 50}), Forests::of(forest).name,
          ww::Text::Font::Hud, 44.0f, kAmber)
        .outlineWidth = 2.0f;
    ww::SceneObject& window = widget(scene, "Window", &group, {0.5f, 0.5f}, {0, 35}, {760, 470});
    window.addComponent<ww::RectMask>();
    ww::SceneObject& column = fill(scene, "Carousel", &window);
    auto& carousel = column.addComponent<ww::Carousel>();
    carousel.orientation = ww::Carousel::Orientation::Vertical;
    carousel.spacing = 165.0f;
    carousel.sideScale = 0.84f;
    const auto picture = menupictures::birdBanner(forest);
    for (int bird = 0; bird < kBirdsPerForest; ++bird)
        birdCard(scene, column, bird, picture);
    out = &group;
    group.setActive(false);
    return carousel;
}

}  // namespace

BirdSelectionController& buildBirdSelectionScreen(ww::Scene& scene, ww::SceneObject& root) {
    ww::SceneObject& screenObject = sceneui::screen(scene, "BirdSelection", &root, {0.0f, 0.0f, 0.0f, 0.45f});
    auto& birds = screenObject.addComponent<BirdSelectionController>();
    ww::Text* cash = nullptr;
    ww::Text* score = nullptr;
    shopui::topBar(scene, screenObject, cash, score);
    birds.TotalCoinsText = cash;
    birds.TotalScoreText = score;
    shopui::title(scene, screenObject, "CHOOSE YOUR BIRD");

    // After the controller, so the chosen group is already shown when its carousel is centred.
    auto& centring = screenObject.addComponent<SettingCurrentBird>();
    centring.BirdsEnv01 = &forestGroup(scene, screenObject, 1, birds.AllBirdsEnv01);
    centring.BirdsEnv02 = &forestGroup(scene, screenObject, 2, birds.AllBirdsEnv02);
    centring.BirdsEnv03 = &forestGroup(scene, screenObject, 3, birds.AllBirdsEnv03);

    birds.backButtonEnabled = &shopui::backButton(scene, screenObject, birds);
    birds.backButtonDisbaled = &disabled(button(scene, "BackButtonDisabled", &screenObject, {0.0f, 1.0f},
                                                {110, -70}, {180, 80}, "BACK", kBerry, nullptr))
                                    .sceneObject();
    birds.checkParts();
    screenObject.setActive(false);
    return birds;
}
