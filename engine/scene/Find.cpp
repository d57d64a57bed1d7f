#include "engine/scene/Find.h"

#include "engine/scene/Scene.h"

namespace ww {

template <class Visit>
static void eachActiveObject(Visit visit) {
    for (Scene* scene : Engine::current().scenes().loadedScenes())
        for (auto& o : scene->objects())
            if (!o->isDestroying() && o->activeInHierarchy() && !visit(*o))
                return;
}

SceneObject* findWithTag(std::string_view tag) {
    SceneObject* found = nullptr;
    eachActiveObject([&](SceneObject& o) {
        if (o.compareTag(tag))
            found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<SceneObject*> findAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    eachActiveObject([&](SceneObject& o) {
        if (o.compareTag(tag))
            out.push_back(&o);
        return true;
    });
    return out;
}

SceneObject* findObject(std::string_view path) {
    for (Scene* scene : Engine::current().scenes().loadedScenes())
        if (SceneObject* o = scene->find(path))
            return o;
    return nullptr;
}

}  // namespace ww
