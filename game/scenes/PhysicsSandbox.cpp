#include "game/scenes/PhysicsSandbox.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"

void buildPhysicsSandbox(ww::Scene& scene) { scene.createObject("PhysicsSandbox"); }
