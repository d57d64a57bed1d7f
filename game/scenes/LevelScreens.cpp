// The level's screens. The HUD keeps the middle of the view clear: the health bar, time and animals left
// across the top, the pause button at the top right, the crosshair in the centre, the ammunition and
// grenades at the bottom, and on a touch screen the stick, look pad and action buttons. The pause and end
// screens are opaque panels over a dimmed level, each with its figures, its message and big buttons.

#include "game/scenes/LevelScreens.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"
#include "game/economy/FreeTimeController.h"
#include "game/menus/HUDMenuController.h"
#include "game/menus/LevelCompleteController.h"
#include "game/menus/LevelExits.h"
#include "game/menus/LevelFailController.h"
#include "game/menus/PauseMenuController.h"
#include "game/scenes/SceneUi.h"
#include "game/widgets/GameUiKit.h"
#include "game/widgets/ScreenParts.h"

using namespace sceneui;

namespace {

using Action = std::function<void()>;

/// A translucent plate behind HUD read-outs, so they read over bright sky and dark trunks alike.
ww::SceneObject& plate(ww::Scene& scene, const std::string& name, ww::SceneObject& parent, glm::vec2 anchor,
                       glm::vec2 position, glm::vec2 size) {
    // The corner radius is half the height, so the ends of a plate are full half circles: 28 for
    // the health plate, which is 56 high.
    ww::SceneObject& o = widget(scene, name, &parent, anchor, position, size);
    panel(o, theme::kGlass, size.y * 0.5f).shadowSize = 0.0f;
    return o;
}

/// A read-out: a small caption over a big all-caps value on a plate; returns the value's text.
ww::Text& readout(ww::Scene& scene, const std::string& name, ww::SceneObject& parent, glm::vec2 anchor,
                  glm::vec2 position, float width, const std::string& caption, const std::string& value) {
    // The plate is 76 high whatever its width. The caption covers 5 to 27 from the top and the
    // value 27 to 69, so the two lines meet without overlapping; a larger value font needs a new
    // split.
    ww::SceneObject& box = plate(scene, name, parent, anchor, position, {width, 76});
    label(widget(scene, "Caption", &box, {0.5f, 0.0f}, {0, 16}, {width - 20, 22}), caption,
          ww::Text::Font::Body, 17.0f, {0.85f, 0.9f, 0.8f, 1.0f});
    return label(widget(scene, "Value", &box, {0.5f, 0.0f}, {0, 48}, {width - 20, 42}), value,
                 ww::Text::Font::Hud, 40.0f);
}

// Builds the HUD's widgets and stores pointers to them in its controller, which updates them
// during play. The links to the other screens and the pause button are not made here;
// buildLevelScreens adds them once those screens exist.
HUDMenuController& buildHud(ww::Scene& scene, ww::SceneObject& root) {
    ww::SceneObject& hudObject = fill(scene, "HUD", &root);
    auto& hud = hudObject.addComponent<HUDMenuController>();
    // The touch controls sit under everything else of the HUD, the look pad over the right half.
    hud.touchControls = &GameUiKit::touchControls(hudObject);
    GameUiKit::fireButtons(*hud.touchControls);

    ww::SceneObject& health = plate(scene, "Health", hudObject, {0.0f, 0.0f}, {190, 50}, {340, 56});
    label(widget(scene, "Cross", &health, {0.0f, 0.5f}, {32, 2}, {40, 48}), "+", ww::Text::Font::Heading,
          44.0f, theme::kBerry);
    hud.healthbar = &ww::UiBuilder::bar(health, "Bar", {0.0f, 0.5f}, {64, 0}, {254, 22}, theme::kLeaf);
    hud.healthbar->setFillAmount(1.0f);
    // The texts given here are placeholders until the controller writes real figures. Plates 170
    // wide centred at -95 and 95 leave a gap of 20 in the middle; the ammunition pair at the
    // bottom uses the same spacing.
    hud.TimeLabel = &readout(scene, "Time", hudObject, {0.5f, 0.0f}, {-95, 52}, 170, "TIME LEFT", "00:00");
    hud.BeastsLabel = &readout(scene, "Animals", hudObject, {0.5f, 0.0f}, {95, 52}, 170, "ANIMALS", "0 / 0");

    hud.AIM = &sceneui::crosshair(scene, hudObject);
    hud.ammoText = &readout(scene, "Ammo", hudObject, {0.5f, 1.0f}, {-95, -52}, 170, "AMMO", "--");
    hud.grenadeText = &readout(scene, "Grenades", hudObject, {0.5f, 1.0f}, {95, -52}, 170, "GRENADES", "0");
    // The body raises the flash's alpha when the hunter is hurt and lets it fade; clear until then, and
    // never in the way of a press.
    hud.painflashtexture = &panel(fill(scene, "PainFlash", &hudObject), {0.75f, 0.05f, 0.02f, 0.0f}, 0.0f);
    hud.painflashtexture->raycastTarget = false;
    hud.painflashtexture->shadowSize = 0.0f;
    // Found by name among the controls built at the top of this function, so it has to come after
    // them, and the child has to keep the name "Zoom".
    hud.TapOnZoomButton = hud.touchControls->findChild("Zoom");
    return hud;
}

// Makes the pause panel with its title and badges but without buttons. Those need the HUD and the
// main menu as targets, so buildLevelScreens puts them into "Box" afterwards; the other panels are
// split the same way.
PauseMenuController& buildPause(ww::Scene& scene, ww::SceneObject& root) {
    ww::SceneObject& screenObject = screen(scene, "Pause", &root, {0.0f, 0.0f, 0.0f, 0.55f});
    auto& pause = screenObject.addComponent<PauseMenuController>();
    ww::SceneObject& box = widget(scene, "Box", &screenObject, {0.5f, 0.5f}, {0, 0}, {640, 520});
    panel(box, kPanel, 30.0f).outlineWidth = 3.0f;
    GameUiKit::title(box, "Title", "PAUSED", {0.5f, 0.0f}, {0, 50}, {500, 80}, 64.0f);
    pause.TotalCoinsText = &badge(scene, "Cash", &box, {0.5f, 0.0f}, {-120, 185}, false);
    pause.TotalScoreText = &badge(scene, "Score", &box, {0.5f, 0.0f}, {120, 185}, true);
    return pause;
}

/// A row of the payout: a caption at the left and its figure at the right; returns the figure.
ww::Text& payoutRow(ww::Scene& scene, ww::SceneObject& box, const std::string& name,
                    const std::string& caption, float y, bool total) {
    // In a row 460 wide the caption covers 10 to 250 and the figure 290 to 450, each aligned to
    // its outer edge, which leaves a margin of 10 on both sides and keeps long figures growing
    // towards the middle. The total row stands out by its plate, larger type and gold figure.
    ww::SceneObject& row = widget(scene, name, &box, {0.5f, 0.0f}, {0, y}, {460, 52});
    if (total)
        panel(row, {1, 1, 1, 0.08f}, 14.0f).shadowSize = 0.0f;
    ww::Text& c = label(widget(scene, "Caption", &row, {0.0f, 0.5f}, {130, 0}, {240, 44}), caption,
                        ww::Text::Font::Hud, total ? 40.0f : 34.0f);
    c.align = ww::Text::Align::Left;
    ww::Text& v = label(widget(scene, "Value", &row, {1.0f, 0.5f}, {-90, 0}, {160, 44}), "0",
                        ww::Text::Font::Hud, total ? 44.0f : 36.0f, total ? theme::kGold : kCream);
    v.align = ww::Text::Align::Right;
    return v;
}

LevelCompleteController& buildComplete(ww::Scene& scene, ww::SceneObject& root) {
    ww::SceneObject& screenObject = screen(scene, "LevelComplete", &root, {0.0f, 0.0f, 0.0f, 0.55f});
    auto& complete = screenObject.addComponent<LevelCompleteController>();
    // A little below the middle, so the second banner at the top centre never covers the box.
    ww::SceneObject& box = widget(scene, "Box", &screenObject, {0.5f, 0.5f}, {0, 28}, {700, 610});
    panel(box, kPanel, 30.0f).outlineWidth = 3.0f;
    GameUiKit::title(box, "Title", "LEVEL COMPLETE", {0.5f, 0.0f}, {0, 50}, {620, 80}, 60.0f);
    // Rows are 52 high, so the first two, centred at 174 and 226, touch at 200. The total at 284
    // starts at 258, which sets it 6 below the end of the bonus row.
    complete.levelcashText = &payoutRow(scene, box, "LevelCash", "LEVEL CASH", 174, false);
    complete.levelbonusText = &payoutRow(scene, box, "LevelBonus", "BONUS", 226, false);
    complete.totalCashText = &payoutRow(scene, box, "TotalCash", "TOTAL", 284, true);
    // Starts empty and switched off. The controller is handed the object and not its Text, so it
    // can show or hide the whole line.
    ww::SceneObject& message = widget(scene, "ForestCompleted", &box, {0.5f, 0.0f}, {0, 344}, {620, 50});
    label(message, "", ww::Text::Font::Body, 24.0f, theme::kGold).minFontSize = 16.0f;
    message.setActive(false);
    complete.LastLEvelText = &message;
    complete.TotalCoinsText = &badge(scene, "Cash", &box, {0.5f, 0.0f}, {-120, 412}, false);
    complete.TotalScoreText = &badge(scene, "Score", &box, {0.5f, 0.0f}, {120, 412}, true);
    return complete;
}

LevelFailController& buildFailed(ww::Scene& scene, ww::SceneObject& root) {
    ww::SceneObject& screenObject = screen(scene, "LevelFailed", &root, {0.12f, 0.0f, 0.0f, 0.6f});
    auto& failed = screenObject.addComponent<LevelFailController>();
    ww::SceneObject& box = widget(scene, "Box", &screenObject, {0.5f, 0.5f}, {0, 0}, {700, 520});
    panel(box, {0.28f, 0.09f, 0.07f, 0.94f}, 30.0f).outlineWidth = 3.0f;
    GameUiKit::title(box, "Title", "LEVEL FAILED", {0.5f, 0.0f}, {0, 50}, {620, 80}, 60.0f);
    // The reason and the hint are created empty, because why the level failed is known only in
    // play; the controller gets a pointer to each to fill in.
    failed.reasonText = &label(widget(scene, "Reason", &box, {0.5f, 0.0f}, {0, 158}, {640, 50}), "",
                               ww::Text::Font::BodyBold, 32.0f, kCream);
    ww::Text& hint = label(widget(scene, "Hint", &box, {0.5f, 0.0f}, {0, 206}, {640, 36}), "",
                           ww::Text::Font::Body, 22.0f, {0.95f, 0.78f, 0.68f, 1.0f});
    hint.minFontSize = 16.0f;
    failed.hintText = &hint;
    failed.TotalCoinsText = &badge(scene, "Cash", &box, {0.5f, 0.0f}, {-120, 290}, false);
    failed.TotalScoreText = &badge(scene, "Score", &box, {0.5f, 0.0f}, {120, 290}, true);
    return failed;
}

FreeTimeController& buildFreeTime(ww::Scene& scene, ww::SceneObject& root) {
    ww::SceneObject& screenObject = screen(scene, "FreeTime", &root, {0.0f, 0.0f, 0.0f, 0.6f});
    auto& offer = screenObject.addComponent<FreeTimeController>();
    ww::SceneObject& box = widget(scene, "Box", &screenObject, {0.5f, 0.5f}, {0, 0}, {700, 600});
    panel(box, kPanel, 30.0f).outlineWidth = 3.0f;
    GameUiKit::title(box, "Title", "OUT OF TIME", {0.5f, 0.0f}, {0, 50}, {620, 80}, 60.0f);
    label(widget(scene, "Offer", &box, {0.5f, 0.0f}, {0, 150}, {620, 44}),
          "Watch a short video for 20 more seconds", ww::Text::Font::Body, 26.0f);
    // The ring is made of stacked discs: a dark one 150 across (radius 75), an amber one whose
    // radial fill shows the time left, and a hole 118 across on top. What stays visible of the
    // amber is a band (150 - 118) / 2 = 16 wide. The hole has to be made after the fill to cover
    // its middle, and the seconds are its child so that they draw over it.
    ww::SceneObject& ring = widget(scene, "Countdown", &box, {0.5f, 0.0f}, {0, 265}, {150, 150});
    panel(ring, {0, 0, 0, 0.35f}, 75.0f).shadowSize = 0.0f;
    ww::SceneObject& fillObject = fill(scene, "Ring", &ring);
    auto& fillImage = fillObject.addComponent<ww::Image>();
    fillImage.setColor(theme::kAmber);
    fillImage.shape = ww::Image::Shape::Ellipse;
    fillImage.fillMethod = ww::Image::FillMethod::Radial360;
    fillImage.fillOrigin = ww::Image::FillOrigin::Top;  // a clock's hand, from twelve
    fillImage.setFillAmount(1.0f);
    ww::SceneObject& hole = widget(scene, "Hole", &ring, {0.5f, 0.5f}, {0, 0}, {118, 118});
    auto& holeImage = hole.addComponent<ww::Image>();
    holeImage.setColor(kForestDark);
    holeImage.shape = ww::Image::Shape::Ellipse;
    offer.countdownRing = &fillImage;
    offer.countdownText = &label(widget(scene, "Seconds", &hole, {0.5f, 0.5f}, {0, 4}, {100, 90}), "10",
                                 ww::Text::Font::Hud, 72.0f);
    offer.totalcoinsText = &badge(scene, "Cash", &box, {0.5f, 0.0f}, {0, 385}, false);
    return offer;
}

/// A big button near the bottom of the panel `box`, at `x` from its centre and `y` from its bottom.
ww::Button& panelButton(ww::Scene& scene, ww::SceneObject& box, const std::string& name,
                        const std::string& text, float x, float width, glm::vec4 color, Action action,
                        float y = -70.0f) {
    // The anchor is the panel's bottom edge and negative y goes up. At the default -70 a button 86
    // high ends 27 above the edge.
    return button(scene, name, &box, {0.5f, 1.0f}, {x, y}, {width, 86}, text, color, std::move(action));
}

/// Leaves the level screen `from` for the main menu: hidden now, the main menu up once its scene is built.
Action goingHome(IMenuController& from, IMenuController& mainMenu) {
    // Holds Refs and tests them when the button is pressed, since the action outlives this call.
    // The two tests are separate, so the main menu still comes up if the level screen is already
    // gone.
    return [f = ww::Ref<IMenuController>(from), m = ww::Ref<IMenuController>(mainMenu)] {
        if (f)
            f->Deactivate();
        if (m)
            LevelExits::showOnceBuilt(*m, SceneNames::kMainMenuIndex);
    };
}

/// Leaves the level screen `from` for the forest loaded again: hidden now, the HUD up once it is built.
Action restarting(IMenuController& from, IMenuController& hud) {
    // EnvID is read at the press, not when the screens are built, so the forest being played is
    // the one loaded again. With three forests, an EnvID of 0 or 4, or a missing screen, makes
    // this do nothing, and the current screen stays up instead of being hidden with nothing to
    // follow it.
    return [f = ww::Ref<IMenuController>(from), h = ww::Ref<IMenuController>(hud)] {
        const int env = DataCentre::EnvID;
        if (!f || !h || env < 1 || env > SceneNames::kForests)
            return;
        f->Deactivate();
        LevelExits::showOnceBuilt(*h, SceneNames::forestIndex(env));
    };
}

/// `first` then `second`.
Action both(Action first, Action second) {
    // The order matters to the exit buttons: the controller's own Home or Restart runs first,
    // while its screen is still up, and only then is the screen hidden and the next scene asked
    // for.
    return [first, second] {
        first();
        second();
    };
}

}  // namespace

// Works in three passes: build all five screens, link their controllers, then add the buttons,
// whose actions need both ends to exist. The main menu and level selection must already be built
// by the caller. The five screens are appended to `screens`, which keeps whatever it held before,
// and the HUD is returned.
HUDMenuController& buildLevelScreens(ww::Scene& scene, ww::SceneObject& root, IMenuController& mainMenu,
                                     IMenuController& levelSelection,
                                     std::vector<IMenuController*>& screens) {
    HUDMenuController& hud = buildHud(scene, root);
    PauseMenuController& pause = buildPause(scene, root);
    LevelCompleteController& complete = buildComplete(scene, root);
    LevelFailController& failed = buildFailed(scene, root);
    FreeTimeController& offer = buildFreeTime(scene, root);
    hud.LevelComplete = &complete;
    hud.LevelFailed = &failed;
    hud.FreeTimeWatchAd = &offer;
    // Each list repeats the screens its controller points to, so a new onward link has to be
    // entered in both places. Pause and failed get no list here: their buttons leave through
    // goingHome and restarting, or go back to the previous menu.
    hud.LegalMenus = {&pause, &complete, &failed, &offer};
    complete.levelSelection = &levelSelection;
    complete.menuSelection = &mainMenu;
    complete.LegalMenus = {&levelSelection, &mainMenu};
    offer.levelfailController = &failed;
    offer.LegalMenus = {&failed};

    auto hudRef = ww::Ref<HUDMenuController>(hud);
    auto pauseRef = ww::Ref<PauseMenuController>(pause);
    // Both Refs are tested before anything is called, so the level is never left half paused. The
    // two controllers are paused first and the switch of screens comes last; RESUME below undoes
    // this in the same pattern, with the switch back at the end.
    button(scene, "PauseButton", &hud.sceneObject(), {1.0f, 0.0f}, {-70, 56}, {96, 80}, "II", kAmber,
           [hudRef, pauseRef] {
               if (!hudRef || !pauseRef)
                   return;
               hudRef->Pause();
               pauseRef->Pause();
               hudRef->SwitchNextMenu(pauseRef.get());
           });

    // The result is dereferenced at once, so the panel made in buildPause must be a child named
    // exactly "Box". The other three panels are looked up by the same name.
    ww::SceneObject& pauseBox = *pause.sceneObject().findChild("Box");
    // The panel is 520 high, so a centre 190 above its bottom puts RESUME at 287 to 373 from the
    // top, clear of the badges at 185 and of the lower row, which starts at 407.
    panelButton(
        scene, pauseBox, "ResumeButton", "RESUME", 0, 300, kLeaf,
        [hudRef, pauseRef] {
            if (!hudRef || !pauseRef)
                return;
            pauseRef->Resume();
            hudRef->Resume();
            pauseRef->SwitchPreviousMenu();
        },
        -190.0f);
    panelButton(scene, pauseBox, "HomeButton", "HOME", -150, 260, kBark,
                both(call(pause, &PauseMenuController::Home), goingHome(pause, mainMenu)));
    panelButton(scene, pauseBox, "RestartButton", "RESTART", 150, 260, theme::kSky,
                both(call(pause, &PauseMenuController::Restart), restarting(pause, hud)));

    ww::SceneObject& completeBox = *complete.sceneObject().findChild("Box");
    auto completeRef = ww::Ref<LevelCompleteController>(complete);
    auto menuRef = ww::Ref<IMenuController>(mainMenu);
    // Three buttons share a panel 700 wide, so they are narrower than on the other screens: they
    // cover -315 to -125, -105 to 105 and 125 to 315 from the centre, with gaps of 20.
    panelButton(scene, completeBox, "HomeButton", "HOME", -220, 190, kBark,
                both(call(complete, &LevelCompleteController::Home), goingHome(complete, mainMenu)));
    panelButton(scene, completeBox, "RestartButton", "RESTART", 0, 210, theme::kSky,
                both(call(complete, &LevelCompleteController::Restart), restarting(complete, hud)));
    // Where to go next is left to NextButton, so no leaving action is joined on as for HOME. The
    // back link is looked at after that call, because the call itself may have switched to the
    // main menu and set it. It is cleared only if it points at this screen; a link to another menu
    // stays.
    panelButton(scene, completeBox, "NextButton", "NEXT", 220, 190, kLeaf, [completeRef, menuRef] {
        if (!completeRef)
            return;
        completeRef->NextButton();
        // The main menu never leads back to a payout already made.
        if (menuRef && menuRef->previousMenu.get() == completeRef.get())
            menuRef->previousMenu = {};
    });

    ww::SceneObject& failedBox = *failed.sceneObject().findChild("Box");
    panelButton(scene, failedBox, "HomeButton", "HOME", -150, 260, kBark,
                both(call(failed, &LevelFailController::Home), goingHome(failed, mainMenu)));
    panelButton(scene, failedBox, "RestartButton", "RESTART", 150, 260, theme::kSky,
                both(call(failed, &LevelFailController::Restart), restarting(failed, hud)));

    ww::SceneObject& offerBox = *offer.sceneObject().findChild("Box");
    // Both buttons call the controller alone. It holds the failed screen, set above, and decides
    // itself what follows, so adding goingHome or restarting here would interfere with it.
    panelButton(scene, offerBox, "WatchButton", "WATCH VIDEO", -140, 320, kLeaf,
                call(offer, &FreeTimeController::WatchVideo));
    panelButton(scene, offerBox, "SkipButton", "SKIP", 190, 200, kBerry,
                call(offer, &FreeTimeController::SkipButton));

    // Takes the HUD parts as pairs of name and pointer, chained call after call. A read-out added
    // to the controller is covered only once its pair is added here.
    screenparts::PartCheck{hud}("healthbar", hud.healthbar)("TimeLabel", hud.TimeLabel)(
        "BeastsLabel", hud.BeastsLabel)("ammoText", hud.ammoText)("grenadeText", hud.grenadeText)("AIM",
                                                                                                  hud.AIM);
    // The element type is spelled out because pointers to five different controller classes have
    // no common type the compiler could deduce. All the screens start hidden, the HUD included, so
    // whoever called this has to bring up the first one.
    for (IMenuController* s :
         std::initializer_list<IMenuController*>{&hud, &pause, &complete, &failed, &offer}) {
        s->sceneObject().setActive(false);
        screens.push_back(s);
    }
    return hud;
}
