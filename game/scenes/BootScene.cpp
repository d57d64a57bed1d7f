/*
 * Assembles the boot scene in a single pass: the services first, then a canvas holding the splash
 * picture, its texts and a progress bar. SplashScript is added last and is handed the bar and its
 * percentage text, so those widgets must exist before it is wired.
 */
#include "game/scenes/BootScene.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdManager.h"
#include "game/content/ForestPainting.h"
#include "game/core/GameManager.h"
#include "game/economy/RewardManager.h"
#include "game/menus/MenuPicturePainter.h"
#include "game/menus/SplashScript.h"
#include "game/scenes/SceneUi.h"

using namespace sceneui;

void buildBootScene(ww::Scene& scene) {
    // The services sit on objects of their own, outside the canvas, so they do not depend on the
    // splash.
    scene.createObject("AdManager").addComponent<AdManager>();
    scene.createObject("RewardManager").addComponent<RewardManager>();
    scene.createObject("GameManager").addComponent<GameManager>();

    ww::SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<ww::Canvas>();
    ww::SceneObject& splash = fill(scene, "Splash", &canvas);
    // The dusk forest, dimmed so the title stands out.
    ww::Image& backdrop = panel(splash, {0.55f, 0.55f, 0.6f, 1.0f}, 0.0f);
    backdrop.texture = paintForest(3, 640, 360);

    label(widget(scene, "Title", &splash, {0.5f, 0.38f}, {0, 0}, {1000, 130}), "WILDWOOD HUNT",
          ww::Text::Font::Heading, 104.0f)
        .outlineWidth = 3.0f;
    // Shares the title's anchor and sits 92 below it, so moving one means moving both.
    label(widget(scene, "Tagline", &splash, {0.5f, 0.38f}, {0, 92}, {900, 40}),
          "Three forests. Ten hunts each. Know your quarry.", ww::Text::Font::Body, 28.0f,
          {0.85f, 0.90f, 0.80f, 1.0f});

    // Filled in by progressBar, so it is only useful after that call.
    ww::Text* percent = nullptr;
    ww::Image& bar = progressBar(scene, splash, {0, 200}, {640, 34}, percent);
    splash.addComponent<MenuPicturePainter>();
    auto& script = splash.addComponent<SplashScript>();
    script.slider = &bar;
    script.ProgressText = percent;
}
