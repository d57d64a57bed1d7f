#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"

namespace ww {

/// Finding things in every loaded scene, persistent objects included. Inactive objects (and objects being
/// destroyed) are skipped unless `includeInactive` is set; disabled components on active objects count.

/// The first component of type T, in creation order, or null.
template <class T>
T* findObjectOfType(bool includeInactive = false) {
    for (Component* c : Engine::current().components()) {
        if (!c || c->isDestroying())
            continue;
        if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->sceneObject().activeInHierarchy()))
            return t;
    }
    return nullptr;
}

/// Every component of type T, in creation order.
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : Engine::current().components()) {
        if (!c || c->isDestroying())
            continue;
        if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->sceneObject().activeInHierarchy()))
            out.push_back(t);
    }
    return out;
}

/// The first active object tagged `tag`, or null. Through each scene's index of tags: it costs the number
/// of objects with that tag, not the number of objects, so it may be called every frame.
SceneObject* findWithTag(std::string_view tag);
/// Every active object tagged `tag`, in creation order within each scene; as cheap as findWithTag.
std::vector<SceneObject*> findAllWithTag(std::string_view tag);
/// The object at `path` from a root of any loaded scene ("Canvas/MainMenu/PlayButton"), active or not.
SceneObject* findObject(std::string_view path);

}  // namespace ww
