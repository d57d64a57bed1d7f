#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/platform/FramePhase.h"

namespace ww {

class Engine;
class Scene;
class SceneObject;

/// A per-scene part of the engine, made on first use (the physics world, the navigation mesh).
/// It is destroyed after the scene's objects.
class SceneService {
public:
    virtual ~SceneService() = default;
    virtual void runPhase(FramePhase phase) { (void)phase; }
};

/// The objects of one loaded scene. The engine has the active scene (replaced by each load) and the
/// persistent scene that holds the objects kept across loads.
class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    /// Position in the build order, or -1 for the persistent scene.
    int buildIndex() const { return m_buildIndex; }
    Engine& engine() const { return m_engine; }
    /// The scene whose worlds (physics, navigation) this scene's objects act in: the active scene for the
    /// objects kept across scenes, this scene for every other.
    Scene& worldScene();
    /// True while the scene's build still has steps to run; its components wait for their onStart.
    bool isLoading() const { return m_loading; }

    /// Makes an empty active object, under `parent` when given (then in the parent's scene).
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    /// Every object, in creation order.
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return m_objects; }
    /// The top-level objects, in creation order.
    std::vector<SceneObject*> roots() const;
    /// The object at `path` from one of this scene's roots ("Canvas/MainMenu"), or null.
    SceneObject* find(std::string_view path) const;
    /// This scene's objects tagged `tag`, in creation order, inactive ones and ones being destroyed
    /// included. Costs the number of such objects, not of all objects.
    const std::vector<SceneObject*>& tagged(std::string_view tag) const;

    /// This scene's service of type S, made with `S(Scene&)` on first use.
    template <class S>
    S& service() {
        auto& slot = m_services[std::type_index(typeid(S))];
        if (!slot) {
            slot = std::make_unique<S>(*this);
            m_serviceOrder.push_back(slot.get());
        }
        return static_cast<S&>(*slot);
    }
    template <class S>
    S* findService() const {
        auto it = m_services.find(std::type_index(typeid(S)));
        return it == m_services.end() ? nullptr : static_cast<S*>(it->second.get());
    }
    void runServices(FramePhase phase);

private:
    friend class Engine;
    friend class SceneManager;
    void indexTag(SceneObject& object);
    /// Takes `object` out of the index under `tag`.
    void unindexTag(SceneObject& object, std::string_view tag);
    /// Takes `root` and its descendants out of this scene.
    std::vector<std::unique_ptr<SceneObject>> extract(SceneObject& root);
    void adopt(std::vector<std::unique_ptr<SceneObject>> objects);
    /// Frees the objects the engine finished destroying.
    void eraseDestroyed();

    Engine& m_engine;
    std::string m_name;
    int m_buildIndex;
    bool m_loading = false;
    std::vector<std::unique_ptr<SceneObject>> m_objects;
    struct TagHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, std::vector<SceneObject*>, TagHash, std::equal_to<>> m_tagged;
    std::unordered_map<std::type_index, std::unique_ptr<SceneService>> m_services;
    std::vector<SceneService*> m_serviceOrder;
};

}  // namespace ww
