#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentHost.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Device.h"
#include "engine/platform/FramePhase.h"
#include "engine/platform/ServiceRegistry.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/LiveLists.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace ww {

class Clock;
class Component;
class ManualClock;
class SceneObject;
class Scene;

/// The runtime: time, scenes, the component lifecycle, routines, delayed calls, input, settings and the
/// device, and the frame that drives them. A game runs one engine; `Engine::current()` reaches it. A test may
/// make a second while a first is alive: the newest is current until it is destroyed, then the one before
/// is again. Each engine keeps its own lists of live components (see LiveLists).
///
/// A frame, in this order:
///  1. poll: systems feed input;
///  2. time advances;
///  3. onStart for the components made or enabled since the last frame;
///  4. physics: fixed 60 Hz steps of scaled time, each followed by its trigger and contact callbacks
///     (only to started components);
///  5. onUpdate, in creation order;
///  6. routines, then delayed calls;
///  7. the navigation crowd step;
///  8. animation;
///  9. onLateUpdate, so a camera or a bar that follows an animal or an animated part is not a frame late;
/// 10. end-of-frame destroys;
/// 11. the pending scene load;
/// 12. draw (3D, UI, overlays), then audio, then settings written if they changed.
///
/// While the engine is suspended (the game behind another activity of the platform, as a full-screen ad
/// is on a phone) a frame polls, routes the UI's input, runs onStart and onUpdate of the components that
/// run while suspended (the platform's overlay), ends the frame's destroys and draws; game time, the other
/// components, routines, delayed calls, physics, navigation, animation and scene loads stand still and
/// the sound is paused. The frame after it resumes the game where it stood, one frame's step later.
class Engine final : public ComponentHost {
public:
    struct Options {
        /// Seconds per frame on a manual clock; without it the real clock is used.
        std::optional<double> fixedDt;
        uint64_t seed = 1;
        /// Overrides the per-application data directory.
        std::string dataDir;
    };

    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine. [Limit: one must exist]
    static Engine& current();
    /// The engine that runs `component` (through its object's scene).
    static Engine& of(const Component& component);
    static bool exists();

    Time& time() { return m_time; }
    SceneManager& scenes() { return m_scenes; }
    /// The enabled components of each kind that the systems walk (renderers, lights, cameras, canvases,
    /// audio listeners and sources).
    LiveLists& live() { return m_live; }
    Input& input() { return m_input; }
    /// The named virtual axes and buttons gameplay reads (fed by on-screen controls, keys, mouse, pads).
    VirtualInput& virtualInput() { return m_virtualInput; }
    SettingsStore& settings() { return m_settings; }
    Device& device() { return m_device; }
    /// The outside services (ad networks, game services, the platform bridge) by interface type; empty
    /// until the app or a test provides them (see ServiceRegistry).
    ServiceRegistry& services() { return m_services; }
    Scheduler& scheduler() { return m_scheduler; }
    RoutineRunner& routines() { return m_routines; }
    /// The manual clock in fixed-dt runs, else null.
    ManualClock* manualClock() { return m_manual.get(); }
    const Options& options() const { return m_options; }

    /// Runs one frame.
    void frame();

    /// Set by the platform layer while another activity covers the game (a full-screen ad, the app in the
    /// background); it takes effect from the next frame. See the frame above.
    void setSuspended(bool suspended) { m_suspended = suspended; }
    bool suspended() const { return m_suspended; }

    /// Adds a process-wide system; systems run their phases in the order they were added.
    template <class S, class... Args>
    S& addSystem(Args&&... args) {
        auto owned = std::make_unique<S>(std::forward<Args>(args)...);
        S& s = *owned;
        m_systems.list.push_back(std::move(owned));
        return s;
    }
    template <class S>
    S* system() const {
        for (auto& s : m_systems.list)
            if (auto* t = dynamic_cast<S*>(s.get()))
                return t;
        return nullptr;
    }

    /// Every live component, in creation order.
    const std::vector<Component*>& components() const { return m_components; }

    /// Destroys `object` (and everything under it) at the end of this frame, or after `delay` seconds of
    /// scaled time. From now on it gets no more calls.
    void destroy(SceneObject& object, float delay = 0.0f);
    void destroy(Component& component);

    /// While a batch is open, onCreate / onEnable of new components wait until the outermost batch
    /// closes, so scene builders and templates can set fields first.
    class BuildBatch {
    public:
        explicit BuildBatch(Engine& engine);
        ~BuildBatch();

    private:
        Engine& m_engine;
    };

    // Called by SceneObject and Component (see ComponentHost).
    void componentAdded(Component& component) override;
    void refreshLife(Component& component) override;
    void tagChanged(SceneObject& object, std::string_view oldTag) override;
    void startRoutine(Component& owner, Routine&& routine) override;
    void stopRoutines(const Component& owner) override;
    void invoke(Component& target, std::string_view name, float seconds) override;
    void cancelInvoke(const Component& target, std::string_view name) override;
    bool isInvoking(const Component& target, std::string_view name) const override;
    /// Destroys every object of `scene` now (scene unload).
    void destroyAllNow(Scene& scene);

private:
    void create(Component& component);
    /// `suspended`: only the components that run while suspended.
    void startPass(bool suspended);
    void updatePass(bool late, bool suspended);
    void runServices(FramePhase phase);
    void runSystems(FramePhase phase);
    void processDelayedDestroys();
    void processDestroys();
    void finish(Component& component);
    /// Drops the places of destroyed components from the list and renumbers the rest.
    void compactComponents();
    void markDestroying(SceneObject& object);

    // First member, so it is destroyed last: components may reach Engine::current() while the scenes
    // below are torn down.
    struct CurrentGuard {
        Engine* previous = nullptr;  // current again once this engine is gone
        ~CurrentGuard();
    } m_guard;
    Options m_options;
    bool m_suspended = false;
    std::unique_ptr<Clock> m_realClock;
    std::unique_ptr<ManualClock> m_manual;
    Time m_time;
    Scheduler m_scheduler;
    RoutineRunner m_routines;
    Input m_input;
    VirtualInput m_virtualInput{m_input, m_time};
    SettingsStore m_settings;
    Device m_device;
    std::vector<Component*> m_components;
    // Beside each of m_components, what the frame's passes need to know of it (Pass bits), so they skip
    // the components with nothing to do without reaching them: those not live, and those whose class
    // keeps the default update.
    enum Pass : uint8_t { kLive = 1, kStarted = 2, kNoUpdate = 4, kNoLateUpdate = 8 };
    std::vector<uint8_t> m_passes;
    bool m_holes = false;  // destroyed components left null places in m_components
    std::vector<Component*> m_pendingCreate;
    int m_buildDepth = 0;
    std::vector<SceneObject*> m_destroyObjects;
    std::vector<Component*> m_destroyComponents;
    struct DelayedDestroy {
        Ref<SceneObject> object;
        double due;
    };
    std::vector<DelayedDestroy> m_delayedDestroys;
    // Systems go in the reverse order of their adding, each out of the list before it is destroyed, so a
    // system may still look up the ones it was added after.
    struct Systems {
        std::vector<std::unique_ptr<EngineSystem>> list;
        ~Systems();
    } m_systems;
    LiveLists m_live;
    // Destroyed after the scenes: no component outlives the services it talks to.
    ServiceRegistry m_services;
    // Last: its scenes destroy their objects through the members above.
    SceneManager m_scenes;
};

/// Destroys `object` at the end of the frame (or after `delay` seconds of scaled time).
void destroy(SceneObject& object, float delay = 0.0f);
/// Removes `component` from its object at the end of the frame.
void destroy(Component& component);

}  // namespace ww
