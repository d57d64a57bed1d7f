#include "game/scenes/ForestScene.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "game/content/LevelLayout.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"

void buildForestScene(ww::Scene& scene, int forest) {
    scene.createObject("Forest");
    const int level = DataCentre::CurrentLevel + 1;
    const LoadedLevelLayout loaded = LevelLayout::load(forest, level);
    if (!loaded.layout) {
        ww::Log::error("{}", loaded.error);
        return;
    }
    ww::Log::info("{}, level {}: {} animals, {} s", SceneNames::forest(forest), level, loaded.layout->animals,
                  loaded.layout->timeLimit);
}
