#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneSteps.h"

namespace ww {

class Component;
class Engine;
class Scene;
class SceneObject;

/// The progress of an asynchronous scene load.
class SceneLoad {
public:
    /// True once the new scene is built, every step of its builder done (or the load was refused or
    /// superseded). The scene's components get their first onStart in the frame after.
    bool isDone() const { return m_done; }
    /// False when the scene name or index was unknown.
    bool succeeded() const { return m_succeeded; }
    /// The share of the build's steps done so far, 0-1.
    float progress() const { return m_done ? 1.0f : m_progress; }

private:
    friend class SceneManager;
    bool m_done = false;
    bool m_succeeded = true;
    float m_progress = 0.0f;
};

/// The scenes the game can load, by name and by build index, and the loaded ones.
///
/// A load replaces the active scene at the end of the frame in which it was asked for: the old scene's
/// objects are destroyed, except those kept across scenes, and the new scene's builder runs. The old scene
/// stays the active one while its objects hear onDisable and onDestroy, so finds made from those callbacks
/// see every loaded scene; at shutdown the active scene's objects go first, then the kept ones, while both
/// scenes still exist. A builder may split its work into steps (SceneSteps): an asynchronous load then runs
/// one step at the end of each following frame, and a synchronous one runs them all at once. While steps
/// remain, the new scene is active but loading: its components get onCreate / onEnable as each step ends
/// and their first onStart only after the last step, so gameplay starts on a whole scene.
class SceneManager {
public:
    /// Builds a scene's objects into the empty scene it is given, in one go.
    using Builder = std::function<void(Scene&)>;
    /// Builds a scene's objects into the empty scene it is given, queueing the rest of the work as steps.
    using StepBuilder = std::function<void(Scene&, SceneSteps&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    /// Registers a scene under `name` at the next build index.
    void add(std::string name, Builder builder);
    void add(std::string name, StepBuilder builder);
    int sceneCount() const { return int(m_entries.size()); }
    /// The name at `buildIndex`, or empty.
    std::string nameAt(int buildIndex) const;
    /// The build index of `name`, or -1.
    int indexOf(std::string_view name) const;

    /// Asks for `name` / `buildIndex` to replace the active scene at the end of this frame, all its steps
    /// run there and then. An unknown scene logs an error naming the registered ones in build order and
    /// changes nothing.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    /// The same, built one step a frame from the end of this frame on, with a handle that reports when the
    /// build is done. A later load replaces a scene still building (its handles then read done).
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

    /// Whether the active scene still has build steps to run.
    bool isBuilding() const { return m_build != nullptr; }

    /// Carries out the load asked for this frame, if any, or the next step of the scene building. Called
    /// by the engine at the end of the frame.
    void applyPendingLoad();
    /// Loads at once, outside the frame (start-up and tests).
    void loadNow(std::string_view name);

private:
    struct Entry {
        std::string name;
        StepBuilder builder;
    };
    /// The steps left of the active scene's build and the handles waiting for it.
    struct Build {
        SceneSteps steps;
        std::vector<std::shared_ptr<SceneLoad>> loads;
        int stepsRun = 0;
    };
    std::shared_ptr<SceneLoad> request(int buildIndex, std::string_view what, bool async);
    std::string registeredNames() const;
    /// The enabled WorldMember components on kept objects.
    std::vector<Ref<Component>> keptWorldMembers() const;
    void replaceActive(int buildIndex, bool async, std::vector<std::shared_ptr<SceneLoad>> loads);
    /// Runs the next step of the build (all of them with `finishAll`) and ends the build when none is left.
    void advanceBuild(bool finishAll);

    Engine& m_engine;
    std::vector<Entry> m_entries;
    std::unique_ptr<Scene> m_persistent;
    std::unique_ptr<Scene> m_active;
    int m_pending = -1;
    bool m_pendingAsync = false;
    std::vector<std::shared_ptr<SceneLoad>> m_waiting;
    std::unique_ptr<Build> m_build;
};

}  // namespace ww
