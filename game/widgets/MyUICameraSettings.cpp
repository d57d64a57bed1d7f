/*
 * Matches a canvas's render mode to the active scene by polling, so a canvas that outlives a scene
 * change follows it without being told. Both callbacks look up the camera first, because the
 * reference may be unset.
 */
#include "game/widgets/MyUICameraSettings.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/SceneNames.h"
#include "game/widgets/ScreenParts.h"

void MyUICameraSettings::findCamera() {
    if (!cam)
        cam = ww::Camera::main(ww::Engine::of(*this));
}

void MyUICameraSettings::onStart() {
    findCamera();
    if (ab == 1) {
        ab = 2;
        screenparts::show(mainMenu, true);
    }
}

void MyUICameraSettings::onUpdate() {
    findCamera();
    auto* canvas = getComponent<ww::Canvas>();
    if (!canvas)
        return;
    // The active scene, not this object's own (the persistent one once the menu root keeps it).
    const bool mainMenuScene =
        ww::Engine::current().scenes().activeScene().buildIndex() == SceneNames::kMainMenuIndex;
    // In the menu scene without a camera neither branch runs, and the canvas keeps its previous
    // mode.
    if (mainMenuScene && cam) {
        canvas->renderMode = ww::Canvas::RenderMode::CameraSpace;
        canvas->camera = cam;
    } else if (!mainMenuScene) {
        canvas->renderMode = ww::Canvas::RenderMode::Overlay;
    }
}
