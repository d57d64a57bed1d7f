/*
 * Records destination and stop changes behind a dirty flag for the navigation phase, while warping
 * and crowd membership go straight to the NavMesh service found through the object's scene.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Scene.h"

namespace ww {

NavMesh& NavAgent::mesh() const {
    return sceneObject().scene().worldScene().service<NavMesh>();
}

void NavAgent::setDestination(glm::vec3 destination) {
    m_destination = destination;
    m_hasDestination = true;
    m_requestDirty = true;
    // Until the navigation phase has asked the crowd, the old path's figures are stale.
    m_pathPending = !m_stopped;
}

void NavAgent::stop() {
    if (m_stopped)
        return;
    m_stopped = true;
    m_requestDirty = true;
}

void NavAgent::resume() {
    if (!m_stopped)
        return;
    m_stopped = false;
    m_requestDirty = true;
}

bool NavAgent::warp(glm::vec3 position) {
    return mesh().warpAgent(*this, position);
}

void NavAgent::onEnable() {
    mesh().addAgent(*this);
}

void NavAgent::onDisable() {
    mesh().removeAgent(*this);
}

// Must run while worldScene() still yields the world being left, because mesh() looks the service
// up on each call.
void NavAgent::leaveWorld() {
    onDisable();
}

void NavAgent::joinWorld() {
    onEnable();
}

}  // namespace ww
