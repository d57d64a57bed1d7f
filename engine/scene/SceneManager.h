#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace ww {

class Component;
class Engine;
class Scene;
class SceneObject;

/// The progress of an asynchronous scene load.
class SceneLoad {
public:
    /// True once the new scene has replaced the old one (or the load was refused or superseded).
    bool isDone() const { return m_done; }
    /// False when the scene name or index was unknown.
    bool succeeded() const { return m_succeeded; }
    float progress() const { return m_done ? 1.0f : 0.9f; }

private:
    friend class SceneManager;
    bool m_done = false;
    bool m_succeeded = true;
};

/// The scenes the game can load, by name and by build index, and the loaded ones.
///
/// A load replaces the active scene at the end of the frame in which it was asked for: the old scene's
/// objects are destroyed, except those kept across scenes, and the new scene's builder runs. The old scene
/// stays the active one while its objects hear onDisable and onDestroy, so finds made from those callbacks
/// see every loaded scene; at shutdown the active scene's objects go first, then the kept ones, while both
/// scenes still exist.
class SceneManager {
public:
    /// Builds a scene's objects into the empty scene it is given.
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    /// Registers a scene under `name` at the next build index.
    void add(std::string name, Builder builder);
    int sceneCount() const { return int(m_entries.size()); }
    /// The name at `buildIndex`, or empty.
    std::string nameAt(int buildIndex) const;
    /// The build index of `name`, or -1.
    int indexOf(std::string_view name) const;

    /// Asks for `name` / `buildIndex` to replace the active scene at the end of this frame. An unknown scene
    /// logs an error naming the registered ones in build order and changes nothing.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    /// The same, with a handle that reports when the load is done.
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
    std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);

    Scene& activeScene() const { return *m_active; }
    Scene& persistentScene() const { return *m_persistent; }
    /// The active scene and the persistent one.
    std::vector<Scene*> loadedScenes() const { return {m_active.get(), m_persistent.get()}; }

    /// Moves `object`'s top-level ancestor and everything under it into the persistent scene, so they
    /// survive later loads. Their colliders, rigid bodies and navigation agents go on acting in the active
    /// scene's worlds, and move into the new scene's worlds at each load (see WorldMember).
    void keepAcrossScenes(SceneObject& object);

    /// Carries out the load asked for this frame, if any. Called by the engine at the end of the frame.
    void applyPendingLoad();
    /// Loads at once, outside the frame (start-up and tests).
    void loadNow(std::string_view name);

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    std::shared_ptr<SceneLoad> request(int buildIndex, std::string_view what);
    std::string registeredNames() const;
    void replaceActive(int buildIndex);
    /// The enabled WorldMember components on kept objects.
    std::vector<Ref<Component>> keptWorldMembers() const;

    Engine& m_engine;
    std::vector<Entry> m_entries;
    std::unique_ptr<Scene> m_persistent;
    std::unique_ptr<Scene> m_active;
    int m_pending = -1;
    std::vector<std::shared_ptr<SceneLoad>> m_waiting;
};

}  // namespace ww
