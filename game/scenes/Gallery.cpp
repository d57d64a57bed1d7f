#include "game/scenes/Gallery.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"

void buildGallery(ww::Scene& scene) { scene.createObject("Gallery"); }
