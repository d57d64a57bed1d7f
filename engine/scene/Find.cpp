/*
 * Lookups by tag or path that ask the loaded scenes one after another, so a match in an earlier
 * scene wins over one in a later scene.
 */
#include "engine/scene/Find.h"

#include "engine/scene/Scene.h"

namespace ww {

namespace {
// Scene::tagged also lists inactive objects and ones being destroyed, so both tag lookups filter
// through here; findObject does not, and can return an inactive object.
bool findable(const SceneObject& o) {
    return !o.isDestroying() && o.activeInHierarchy();
}
}  // namespace

SceneObject* findWithTag(std::string_view tag) {
    for (Scene* scene : Engine::current().scenes().loadedScenes())
        for (SceneObject* o : scene->tagged(tag))
            if (findable(*o))
                return o;
    return nullptr;
}

std::vector<SceneObject*> findAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (Scene* scene : Engine::current().scenes().loadedScenes())
        for (SceneObject* o : scene->tagged(tag))
            if (findable(*o))
                out.push_back(o);
    return out;
}

SceneObject* findObject(std::string_view path) {
    for (Scene* scene : Engine::current().scenes().loadedScenes())
        if (SceneObject* o = scene->find(path))
            return o;
    return nullptr;
}

}  // namespace ww
