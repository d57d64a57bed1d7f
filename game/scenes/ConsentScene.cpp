#include "game/scenes/ConsentScene.h"

#include "engine/scene/Scene.h"
#include "game/core/LoadSceneOnStart.h"
#include "game/core/SceneNames.h"

void buildConsentScene(ww::Scene& scene) {
    scene.createObject("ConsentGate").addComponent<LoadSceneOnStart>().sceneName = SceneNames::Boot;
}
