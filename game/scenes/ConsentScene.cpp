#include "game/scenes/ConsentScene.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/ads/GDPRScript.h"
#include "game/content/ForestPainting.h"
#include "game/core/SceneNames.h"
#include "game/scenes/ConsentPanel.h"
#include "game/scenes/SceneUi.h"
#include "game/services/GPGManager.h"

using namespace sceneui;

void buildConsentScene(ww::Scene& scene) {
    // The first scene: the game-services account lives from here to the end of the process.
    scene.createObject("GPGManager").addComponent<GPGManager>();

    ww::SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<ww::Canvas>();
    // The morning pines behind the panel, as the game's first picture.
    panel(fill(scene, "Backdrop", &canvas), {0.8f, 0.8f, 0.8f, 1.0f}, 0.0f).texture =
        paintForest(1, 640, 360);
    GDPRScript& consent = buildConsentPanel(scene, canvas, 10);
    consent.nextScene = SceneNames::Boot;
    // Visible as built: on a first run it waits for the player's choice.
    consent.PrivacyPenal->setActive(true);
}
