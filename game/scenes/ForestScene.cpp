#include "game/scenes/ForestScene.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"

void buildForestScene(ww::Scene& scene, int forest) {
    scene.createObject("Forest");
    ww::Log::info("{}, level {}", SceneNames::forest(forest), DataCentre::CurrentLevel + 1);
}
