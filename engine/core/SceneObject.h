#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace ww {

class Component;
class ComponentHost;
class Scene;

/// A thing in a scene: a name, a tag, a layer, an active flag, a transform and the components that give
/// it behaviour. Objects are made by `Scene::createObject` and removed with `destroy`.
class SceneObject : public Object {
public:
    /// Made by Scene::createObject; `host` runs the lifecycle of the object's components.
    SceneObject(Scene& scene, ComponentHost& host, std::string name);
    ~SceneObject() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    /// Sets the tag; the scene's index of tags follows at once.
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return m_tag == tag; }
    /// Collision and culling layer. [Limit: 0-31]
    int layer() const { return m_layer; }
    void setLayer(int layer);

    /// The object's own flag; it takes part in the game only while it and all its parents are active.
    bool activeSelf() const { return m_active; }
    bool activeInHierarchy() const;
    /// Activates or deactivates the object; components below it get onEnable / onDisable at once.
    void setActive(bool active);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Scene& scene() const { return *m_scene; }
    /// The runtime that runs this object's components.
    ComponentHost& host() const { return *m_host; }
    SceneObject* parent() const;
    /// The object's path from its root, "Canvas/MainMenu/PlayButton".
    std::string path() const;
    /// The descendant at `path` relative to this object, or null.
    SceneObject* findChild(std::string_view path) const;

    /// Adds a component built from `args` and returns it; see Component for when its onCreate runs.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& c = *owned;
        attach(std::move(owned));
        return c;
    }

    /// The first component of type T (or derived from it), or null.
    template <class T>
    T* getComponent() const {
        return firstComponentOf<T>(m_components);
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying())
                out.push_back(t);
        return out;
    }
    /// The first T on this object or the nearest parent that has one.
    template <class T>
    T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent())
            if (T* t = o->getComponent<T>())
                return t;
        return nullptr;
    }
    /// Every T on this object and its descendants, depth first; inactive ones only when asked.
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        auto all = getComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

private:
    friend class Scene;
    friend class Transform;
    friend class Engine;

    void attach(std::unique_ptr<Component> component);
    void onParentChanged();
    /// Brings component lifecycles in line with whether the object is active in the hierarchy.
    void propagateActivation();
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (auto* t : getComponents<T>())
            out.push_back(t);
        for (Transform* child : m_transform.children())
            child->sceneObject().collect<T>(out, includeInactive);
    }

    Scene* m_scene;
    ComponentHost* m_host;
    uint64_t m_serial;  // rises with each object made, so the tag index keeps creation order
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_active = true;
    Transform m_transform{*this};
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace ww
