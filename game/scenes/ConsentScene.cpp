#include "game/scenes/ConsentScene.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "game/core/LoadSceneOnStart.h"
#include "game/core/SceneNames.h"
#include "game/services/GPGManager.h"

void buildConsentScene(ww::Scene& scene) {
    // The first scene: the game-services account lives from here to the end of the process.
    scene.createObject("GPGManager").addComponent<GPGManager>();
    scene.createObject("ConsentGate").addComponent<LoadSceneOnStart>().sceneName = SceneNames::Boot;
}
