/*
 * Builds the main menu: a top bar with the totals, a carousel of three forest cards, a bottom row
 * of five buttons, the services parts and the quit pop-up. The controller comes first because the
 * buttons and cards call its methods, and the top bar precedes everything that looks it up. Object
 * names act as a contract here: the menu scene finds the forest cards and three of the bottom
 * buttons by path and adds the screen switches to them, so renaming one silently loses its switch.
 */
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/RectTransform.h"
#include "game/content/Forests.h"
#include "game/content/MenuPictures.h"
#include "game/menus/MainMenuController.h"
#include "game/scenes/MainMenuServices.h"
#include "game/scenes/MenuScreens.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShopUi.h"
#include "game/widgets/CarouselCardHorizontal.h"
#include "game/widgets/EnvironmentLocking.h"
#include "game/widgets/ScreenParts.h"

using namespace sceneui;

namespace {

/// One forest card: its painted picture, its name and a play button that chooses the forest.
ww::SceneObject& forestCard(ww::Scene& scene, ww::SceneObject& row, int forest, MainMenuController& menu) {
    // The menu scene looks this card up as "Environments/Forest1" and so on, so the name counts
    // from one, unlike the ids below.
    ww::SceneObject& card =
        widget(scene, "Forest" + std::to_string(forest), &row, {0.5f, 0.5f}, {}, {380, 300});
    ww::Image& frame = panel(card, kCream, 24.0f);
    frame.shadowSize = 20.0f;
    ww::SceneObject& pictureObject = widget(scene, "Picture", &card, {0.5f, 0.0f}, {0, 117}, {356, 222});
    ww::Image& picture = pictureObject.addComponent<ww::Image>();
    picture.texture = menupictures::forestCard(forest);
    picture.cornerRadius = 18.0f;
    ww::Text& name = label(widget(scene, "Name", &card, {0.5f, 1.0f}, {0, -32}, {360, 50}),
                           Forests::of(forest).name, ww::Text::Font::Hud, 40.0f, kForestDark);
    name.shadowOffset = {0.0f, 0.0f};
    // Forest 1 and 2 pick their own method and any other number falls to `Environment03`, so a
    // fourth forest would need another branch.
    void (MainMenuController::*choose)() = forest == 1   ? &MainMenuController::Environment01
                                           : forest == 2 ? &MainMenuController::Environment02
                                                         : &MainMenuController::Environment03;
    ww::Button& play =
        button(scene, "PlayButton", &card, {0.5f, 0.0f}, {0, 190}, {190, 74}, "PLAY", kLeaf, nullptr);
    auto& item = card.addComponent<CarouselCardHorizontal>();
    // PLAY on a side card centres it like a tap on the card; only the centre card's PLAY chooses.
    item.tapWith(play);
    // Added while the card is built, ahead of the listener with which the menu scene switches to
    // level selection.
    item.addChosenListener(call(menu, choose));
    item.isEnvironment = true;
    // Zero-based, so forest 1 has id 0; the lock below must use the same number to refer to the
    // same forest.
    item.buttonId = forest - 1;
    item.rawImage = &picture;
    auto& lock = card.addComponent<EnvironmentLocking>();
    lock.buttonID = forest - 1;
    // The lock is given whole objects rather than their button or text components, so each can be
    // switched on or off with its children.
    lock.TaptoPlay = &play.sceneObject();
    lock.Locked = &lockBadge(scene, card, {0, 118});
    lock.Info = &label(widget(scene, "Info", &card, {0.5f, 0.0f}, {0, 212}, {340, 30}),
                       "Finish the previous forest to unlock", ww::Text::Font::BodyBold, 20.0f)
                     .sceneObject();
    // `Info` holds the object, so the text is fetched back from it to let the sentence wrap within
    // its 340 units.
    lock.Info->getComponent<ww::Text>()->wrap = true;
    return card;
}

void exitPopUp(ww::Scene& scene, ww::SceneObject& menuObject, MainMenuController& menu) {
    ww::SceneObject& box = popup(scene, menuObject, "ExitPopUp", 200, "QUIT THE GAME?", 620, 320);
    shopui::note(scene, box, 130, "Your coins and progress are saved.");
    button(scene, "YesButton", &box, {0.5f, 1.0f}, {-130, -80}, {220, 84}, "YES", kBerry,
           call(menu, &MainMenuController::YesButton));
    button(scene, "NoButton", &box, {0.5f, 1.0f}, {130, -80}, {220, 84}, "NO", kLeaf,
           call(menu, &MainMenuController::NoButton));
    // `box` is only the inner frame; the controller gets its parent, so showing or hiding the
    // pop-up takes the frame and its surround together.
    menu.ExitPopUp = box.parent();
}

}  // namespace

MainMenuController& buildMainMenuScreen(ww::Scene& scene, ww::SceneObject& root) {
    ww::SceneObject& menuObject = screen(scene, "MainMenu", &root, {0, 0, 0, 0});
    auto& menu = menuObject.addComponent<MainMenuController>();

    ww::Text* cash = nullptr;
    ww::Text* score = nullptr;
    shopui::topBar(scene, menuObject, cash, score);
    menu.TotalCashText = cash;
    menu.TotalScoreText = score;
    // Needs `topBar` to have run, as the result is dereferenced at once; the services builder does
    // the same lookup later.
    ww::SceneObject& top = *menuObject.findChild("TopBar");
    ww::Text& title = label(widget(scene, "Title", &menuObject, {0.5f, 0.0f}, {0, 150}, {900, 90}),
                            "WILDWOOD HUNT", ww::Text::Font::Heading, 70.0f);
    title.outlineWidth = 3.0f;
    button(scene, "QuitButton", &top, {1.0f, 0.5f}, {-70, 0}, {84, 72}, "X", kBerry,
           call(menu, &MainMenuController::QuitGameButton));

    ww::SceneObject& row = widget(scene, "Environments", &menuObject, {0.5f, 0.5f}, {0, 30}, {1280, 320});
    auto& carousel = row.addComponent<ww::Carousel>();
    // Cards are 380 wide, so a step of 420 leaves 40 between neighbours at full size.
    carousel.spacing = 420.0f;
    for (int forest = 1; forest <= 3; ++forest)
        forestCard(scene, row, forest, menu);
    menu.Environments = &carousel;

    ww::SceneObject& bottom = widget(scene, "BottomBar", &menuObject, {0.5f, 1.0f}, {0, -70}, {1240, 100});
    // Captions and object names pair up by index: "COINS" at 2 belongs to `CashStoreButton`.
    const char* labels[] = {"SETTINGS", "DAILY", "COINS", "RANKS", "AWARDS"};
    const char* names[] = {"SettingsButton", "DailyRewardButton", "CashStoreButton", "LeaderboardButton",
                           "AchievementsButton"};
    // Centres run from -480 to 480 in steps of 240, with index 2 at 0; 220-wide buttons leave gaps
    // of 20. The first three are brown and the last two blue.
    for (int i = 0; i < 5; ++i)
        button(scene, names[i], &bottom, {0.5f, 0.5f}, {-480.0f + 240.0f * float(i), 0}, {220, 80}, labels[i],
               i < 3 ? kBark : glm::vec4(0.20f, 0.36f, 0.55f, 1.0f), nullptr);
    // Leaderboard and achievements call the controller directly, so they are connected here; the
    // other three open screens that do not exist yet and are connected by the menu scene.
    bottom.findChild("LeaderboardButton")
        ->getComponent<ww::Button>()
        ->addListener(call(menu, &MainMenuController::ShowLeaderboard));
    bottom.findChild("AchievementsButton")
        ->getComponent<ww::Button>()
        ->addListener(call(menu, &MainMenuController::ShowAhievements));
    buildMainMenuServices(scene, menuObject);
    exitPopUp(scene, menuObject, menu);
    // Follows `exitPopUp`, which sets the last of the checked fields.
    screenparts::PartCheck{menu}("Environments", menu.Environments)("TotalCashText", menu.TotalCashText)(
        "TotalScoreText", menu.TotalScoreText)("ExitPopUp", menu.ExitPopUp);
    return menu;
}
