/*
 * Registers its object with the scene's decal cap once, however often it is re-enabled.
 */
#include "engine/fx/Decal.h"

#include "engine/core/SceneObject.h"
#include "engine/fx/Decals.h"

namespace ww {

void Decal::onEnable() {
    if (m_counted)
        return;
    m_counted = true;
    sceneObject().scene().service<Decals>().add(sceneObject());
}

}  // namespace ww
