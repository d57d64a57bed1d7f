/*
 * Hands the configured scene name to the current engine's scene loader.
 */
#include "game/core/LoadSceneOnStart.h"

#include "engine/scene/Engine.h"

void LoadSceneOnStart::onStart() {
    ww::Engine::current().scenes().loadScene(sceneName);
}
