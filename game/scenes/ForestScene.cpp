#include "game/scenes/ForestScene.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/DataCentre.h"

void buildForestScene(ww::Scene& scene, int forest) {
    scene.createObject("Forest");
    ww::Log::info("ForestEnv0{}, level {}", forest, DataCentre::CurrentLevel + 1);
}
