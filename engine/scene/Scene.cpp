/*
 * Owns a scene's objects and keeps a tag index of raw pointers beside them. The two must change
 * together: createObject and adopt add to both, extract and eraseDestroyed take from both. extract
 * followed by adopt moves a subtree to another scene without destroying it, so pointers to its
 * objects stay good.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"

namespace ww {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : m_engine(engine), m_name(std::move(name)), m_buildIndex(buildIndex) {}

Scene::~Scene() {
    // Objects first: their components may still talk to the services while they are destroyed.
    m_engine.destroyAllNow(*this);
    m_objects.clear();
    m_services.clear();
}

Scene& Scene::worldScene() {
    SceneManager& scenes = m_engine.scenes();
    return this == &scenes.persistentScene() ? scenes.activeScene() : *this;
}

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    // A child always lives in its parent's scene (the parent may have been kept across scenes).
    if (parent && &parent->scene() != this)
        return parent->scene().createObject(std::move(name), parent);
    m_objects.push_back(std::make_unique<SceneObject>(*this, m_engine, std::move(name)));
    SceneObject& obj = *m_objects.back();
    indexTag(obj);
    if (parent)
        obj.transform().setParent(&parent->transform(), false);
    return obj;
}

std::vector<SceneObject*> Scene::roots() const {
    std::vector<SceneObject*> out;
    for (auto& o : m_objects)
        if (!o->parent())
            out.push_back(o.get());
    return out;
}

// For "Canvas/MainMenu" the head is "Canvas" and the rest goes to findChild. Several roots may
// share a name, so a root without the child does not end the search.
SceneObject* Scene::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto& o : m_objects) {
        if (o->parent() || o->isDestroying() || o->name() != head)
            continue;
        if (slash == std::string_view::npos)
            return o.get();
        if (SceneObject* hit = o->findChild(path.substr(slash + 1)))
            return hit;
    }
    return nullptr;
}

const std::vector<SceneObject*>& Scene::tagged(std::string_view tag) const {
    // Shared empty list, so an unknown tag still yields a valid reference and adds no entry to the
    // index.
    static const std::vector<SceneObject*> none;
    auto it = m_tagged.find(tag);
    return it == m_tagged.end() ? none : it->second;
}

void Scene::indexTag(SceneObject& object) {
    auto& list = m_tagged[object.tag()];
    auto bySerial = [](const SceneObject* a, const SceneObject* b) { return a->m_serial < b->m_serial; };
    // Inserting by serial keeps creation order even for an object retagged or adopted late: serial
    // 5 goes between 2 and 7.
    list.insert(std::upper_bound(list.begin(), list.end(), &object, bySerial), &object);
}

void Scene::unindexTag(SceneObject& object, std::string_view tag) {
    auto it = m_tagged.find(tag);
    if (it != m_tagged.end())
        std::erase(it->second, &object);
}

void Scene::runServices(FramePhase phase) {
    // By index, because a service may create another while it runs, and that push_back would
    // invalidate iterators; the new one then runs in this same pass.
    for (size_t i = 0; i < m_serviceOrder.size(); ++i)
        m_serviceOrder[i]->runPhase(phase);
}

std::vector<std::unique_ptr<SceneObject>> Scene::extract(SceneObject& root) {
    std::vector<std::unique_ptr<SceneObject>> out;
    auto inSubtree = [&](const SceneObject& o) { return o.transform().isChildOf(root.transform()); };
    for (auto& o : m_objects)
        if (o && inSubtree(*o))
            out.push_back(std::move(o));
    // The moves above left null slots, which other loops over m_objects would dereference.
    std::erase_if(m_objects, [](const auto& o) { return !o; });
    for (auto& o : out)
        unindexTag(*o, o->tag());
    return out;
}

void Scene::adopt(std::vector<std::unique_ptr<SceneObject>> objects) {
    for (auto& o : objects) {
        o->m_scene = this;
        indexTag(*o);
        m_objects.push_back(std::move(o));
    }
}

void Scene::eraseDestroyed() {
    auto destroying = [](const auto& o) { return o->isDestroying(); };
    // The index goes first: the test reads each object through its pointer, which the erase from
    // m_objects frees.
    for (auto& [tag, list] : m_tagged)
        std::erase_if(list, destroying);
    std::erase_if(m_objects, destroying);
}

}  // namespace ww
