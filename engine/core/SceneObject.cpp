/*
 * Holds a scene object's state and tells its host about changes to tags, components and activity.
 * Whether an object is active is worked out on demand by walking up the transform parents, not
 * stored. Both setActive and a new parent therefore end in propagateActivation, which visits the
 * whole subtree.
 */
#include "engine/core/SceneObject.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/ComponentHost.h"
#include "engine/platform/Log.h"

namespace ww {

namespace {
uint64_t nextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}
}  // namespace

SceneObject::SceneObject(Scene& scene, ComponentHost& host, std::string name)
    : m_scene(&scene), m_host(&host), m_serial(nextSerial()), m_name(std::move(name)) {}

void SceneObject::setTag(std::string tag) {
    if (tag == m_tag)
        return;
    // The host is called with m_tag already changed, so the old tag has to be kept aside for it.
    const std::string old = std::exchange(m_tag, std::move(tag));
    m_host->tagChanged(*this, old);
}

SceneObject::~SceneObject() = default;

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("SceneObject \"{}\": layer {} is outside 0-31; keeping layer {}", m_name, layer, m_layer);
        return;
    }
    m_layer = layer;
}

bool SceneObject::activeInHierarchy() const {
    for (const Transform* t = &m_transform; t; t = t->parent())
        if (!t->sceneObject().m_active)
            return false;
    return true;
}

SceneObject* SceneObject::parent() const {
    return m_transform.parent() ? &m_transform.parent()->sceneObject() : nullptr;
}

std::string SceneObject::path() const {
    return parent() ? parent()->path() + "/" + m_name : m_name;
}

SceneObject* SceneObject::findChild(std::string_view path) const {
    Transform* t = m_transform.find(path);
    return t ? &t->sceneObject() : nullptr;
}

void SceneObject::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    propagateActivation();
}

void SceneObject::propagateActivation() {
    const bool active = activeInHierarchy();
    for (auto& c : m_components) {
        // Tests the whole hierarchy: an object whose own flag is on still loses its routines when
        // a parent is switched off.
        if (!active)
            m_host->stopRoutines(*c);
        m_host->refreshLife(*c);
    }
    // Copy: a callback may reparent children while we walk them.
    const auto children = m_transform.children();
    for (Transform* child : children)
        child->sceneObject().propagateActivation();
}

void SceneObject::onParentChanged() {
    propagateActivation();
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Owner and list are set before the host hears of the component, so callbacks it triggers can
    // already find both.
    c.m_object = this;
    m_components.push_back(std::move(component));
    m_host->componentAdded(c);
}

}  // namespace ww
