#include "game/scenes/ConsentScene.h"

#include "engine/scene/Scene.h"
#include "game/core/LoadSceneOnStart.h"

void buildConsentScene(ww::Scene& scene) {
    scene.createObject("ConsentGate").addComponent<LoadSceneOnStart>().sceneName = "Boot";
}
