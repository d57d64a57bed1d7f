/*
 * Runs the frame loop and carries components through their lives. They sit in one array in the
 * order they were added, with a byte of flags beside each that lets the passes skip most work
 * without touching the component. Creation may be held back by a BuildBatch; start and update then
 * follow in the frame's passes. Destroying marks and queues, and the end of the frame runs the
 * last callbacks, frees the objects and closes the holes left in the array.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

namespace ww {

namespace {
// The engine made last. Each engine keeps the one before it and puts it back when it goes, so
// nested engines must be destroyed in reverse order.
Engine* g_current = nullptr;

std::unique_ptr<ManualClock> makeManual(const Engine::Options& o) {
    return o.fixedDt ? std::make_unique<ManualClock>() : nullptr;
}
}  // namespace

// Just one of the two clocks exists: the manual one when fixedDt is set, else the real one. m_time
// keeps to that clock, and the scheduler and routines are built on m_time, so the clocks must be
// built first and outlive them.
Engine::Engine(Options options)
    : m_options(std::move(options)),
      m_realClock(m_options.fixedDt ? nullptr : std::make_unique<RealClock>()),
      m_manual(makeManual(m_options)),
      m_time(m_manual ? static_cast<const Clock&>(*m_manual) : *m_realClock),
      m_scheduler(m_time),
      m_routines(m_time),
      m_scenes(*this) {
    m_guard.previous = std::exchange(g_current, this);
    Random::seed(m_options.seed);
    if (!m_options.dataDir.empty())
        Paths::setPersistentDataDir(m_options.dataDir);
    // The path depends on the data directory, so this must follow the override above.
    m_settings.open(FileSystem::join(Paths::persistentDataDir(), "settings.json"));
}

Engine::CurrentGuard::~CurrentGuard() {
    g_current = previous;
}

Engine::~Engine() {
    m_settings.save();
}

// The system added last goes first, so a system may still use earlier ones in its destructor. Each
// is off the list before it is deleted.
Engine::Systems::~Systems() {
    while (!list.empty()) {
        std::unique_ptr<EngineSystem> last = std::move(list.back());
        list.pop_back();
    }
}

void Engine::startRoutine(Component& owner, Routine&& routine) {
    m_routines.start(owner, std::move(routine));
}

void Engine::stopRoutines(const Component& owner) {
    m_routines.stopOwnedBy(owner);
}

void Engine::invoke(Component& target, std::string_view name, float seconds) {
    m_scheduler.invoke(target, name, seconds);
}

void Engine::cancelInvoke(const Component& target, std::string_view name) {
    m_scheduler.cancel(target, name);
}

bool Engine::isInvoking(const Component& target, std::string_view name) const {
    return m_scheduler.isPending(target, name);
}

Engine& Engine::current() {
    assert(g_current && "no Engine is running");
    return *g_current;
}

// Goes through the component's scene rather than g_current, so it is right even while another
// engine is current.
Engine& Engine::of(const Component& component) {
    return component.sceneObject().scene().engine();
}

bool Engine::exists() {
    return g_current != nullptr;
}

Engine::BuildBatch::BuildBatch(Engine& engine) : m_engine(engine) {
    ++m_engine.m_buildDepth;
}

// Batches nest, and only the outermost creates what was held back. The depth is 0 by then, so a
// component added from an onCreate is created at once.
Engine::BuildBatch::~BuildBatch() {
    if (--m_engine.m_buildDepth > 0)
        return;
    auto pending = std::move(m_engine.m_pendingCreate);
    m_engine.m_pendingCreate.clear();
    for (Component* c : pending)
        m_engine.create(*c);
}

void Engine::componentAdded(Component& component) {
    // The index and the two arrays must stay in step: finish and refreshLife find a component's
    // slot by it.
    component.m_index = m_components.size();
    m_components.push_back(&component);
    m_passes.push_back(0);
    if (m_buildDepth > 0)
        m_pendingCreate.push_back(&component);
    else
        create(component);
}

void Engine::create(Component& c) {
    if (c.m_created || c.isDestroying())
        return;
    c.m_created = true;
    c.onCreate();
    refreshLife(c);
}

void Engine::tagChanged(SceneObject& object, std::string_view oldTag) {
    object.scene().unindexTag(object, oldTag);
    object.scene().indexTag(object);
}

// Calls back only on a change, so it can be called after anything that may affect the answer.
// m_live is set before the callback, so a nested call from onEnable or onDisable compares against
// the new state.
void Engine::refreshLife(Component& c) {
    const bool want = c.m_created && c.m_enabled && !c.isDestroying() && c.m_object->activeInHierarchy();
    if (want == c.m_live)
        return;
    c.m_live = want;
    if (c.m_index < m_components.size() && m_components[c.m_index] == &c)
        m_passes[c.m_index] = uint8_t(want ? m_passes[c.m_index] | kLive : m_passes[c.m_index] & ~kLive);
    if (want)
        c.onEnable();
    else
        c.onDisable();
}

void Engine::startPass(bool suspended) {
    // Index loop over the size at the start: components added now start next frame.
    const size_t n = m_components.size();
    for (size_t i = 0; i < n; ++i) {
        // Passes only what is live and not yet started. A component skipped below, for suspension
        // or a loading scene, keeps these flags and is tried again next frame.
        if ((m_passes[i] & (kLive | kStarted)) != kLive)
            continue;
        Component* c = m_components[i];
        if (suspended && c && !c->runsWhileSuspended)
            continue;
        // A scene still building starts nothing: gameplay begins on the whole scene.
        if (c && c->m_live && !c->m_started && !c->isDestroying() && !c->sceneObject().scene().isLoading()) {
            // Marked before the call, so the component counts as started within its own onStart.
            c->m_started = true;
            m_passes[i] |= kStarted;
            c->onStart();
        }
    }
}

// Takes only started components, so one added during startPass waits for the next frame, while one
// started there gets its first update in the same frame. Once a call leaves m_defaultUpdate or
// m_defaultLateUpdate set, the skip bit ends further calls of that kind.
void Engine::updatePass(bool late, bool suspended) {
    const uint8_t skip = late ? kNoLateUpdate : kNoUpdate;
    const size_t n = m_components.size();
    for (size_t i = 0; i < n; ++i) {
        if ((m_passes[i] & (kLive | kStarted | skip)) != (kLive | kStarted))
            continue;
        Component* c = m_components[i];
        if (!c || !c->m_live || !c->m_started || c->isDestroying() || (suspended && !c->runsWhileSuspended))
            continue;
        if (late)
            c->onLateUpdate();
        else
            c->onUpdate();
        // Still in its place (destruction waits for the end of the frame), so it can be read.
        if (m_components[i] == c && (late ? c->m_defaultLateUpdate : c->m_defaultUpdate))
            m_passes[i] |= skip;
    }
}

void Engine::runServices(FramePhase phase) {
    for (Scene* s : m_scenes.loadedScenes())
        s->runServices(phase);
}

void Engine::runSystems(FramePhase phase) {
    // The size is read again each round, so a system added during a phase still gets that phase.
    for (size_t i = 0; i < m_systems.list.size(); ++i)
        m_systems.list[i]->runPhase(phase);
}

void Engine::frame() {
    // Settled for the whole frame at its start: a suspension set or lifted during the frame counts from the
    // next one.
    const bool suspended = m_suspended;
    runSystems(FramePhase::Poll);
    // Must come before m_time.beginFrame, so that the frame sees the step: with fixedDt 0.02 the
    // clock moves 0.02 per frame, however long the frame really took.
    if (m_manual)
        m_manual->advance(*m_options.fixedDt);
    m_time.beginFrame(suspended);
    runSystems(FramePhase::Input);
    if (!suspended)
        runServices(FramePhase::Input);
    // Components made since the last frame start before physics, so no physics callback reaches one
    // that has not started.
    startPass(suspended);
    if (!suspended) {
        runSystems(FramePhase::Physics);
        runServices(FramePhase::Physics);
    }
    updatePass(false, suspended);
    if (!suspended) {
        m_routines.run();
        m_scheduler.run();
        // The crowd and the poses move before the late update, so what follows an animal or an animated
        // part there sees where it is this frame.
        runSystems(FramePhase::Navigation);
        runServices(FramePhase::Navigation);
        runSystems(FramePhase::Animation);
        runServices(FramePhase::Animation);
        updatePass(true, false);
    }
    // Delayed destroys come first because they only queue: those now due are then freed in this
    // same frame, before the draw.
    processDelayedDestroys();
    processDestroys();
    if (!suspended)
        m_scenes.applyPendingLoad();
    runServices(FramePhase::Draw);
    runSystems(FramePhase::Draw);
    runServices(FramePhase::Audio);
    runSystems(FramePhase::Audio);
    m_settings.saveWhenDue(m_time.realtimeSinceStartup());
    // Moves components to new indices, so it must wait until the passes, which walk by index, are
    // over.
    compactComponents();
    // Cleared at the end rather than the start, so keys a test or script sets between frames reach the next.
    m_input.beginFrame();
}

// Marks the whole subtree at once, so a later destroy of a child or of one of its components
// returns early: it goes with the root.
void Engine::markDestroying(SceneObject& object) {
    object.m_destroying = true;
    for (auto& c : object.m_components)
        c->m_destroying = true;
    for (Transform* child : object.transform().children())
        markDestroying(child->sceneObject());
}

void Engine::destroy(SceneObject& object, float delay) {
    if (object.isDestroying())
        return;
    if (delay > 0.0f) {
        // With a time of 10 and a delay of 2.5 the object is due at 12.5. It stays unmarked until
        // then, so an immediate destroy still works, and the entry is dropped once its object is
        // gone.
        m_delayedDestroys.push_back({Ref<SceneObject>(object), m_time.time() + delay});
        return;
    }
    markDestroying(object);
    m_destroyObjects.push_back(&object);
}

void Engine::destroy(Component& component) {
    if (component.isDestroying())
        return;
    component.m_destroying = true;
    m_destroyComponents.push_back(&component);
}

void Engine::processDelayedDestroys() {
    const double now = m_time.time();
    auto due = [&](const DelayedDestroy& d) { return !d.object || d.due <= now; };
    std::vector<DelayedDestroy> ready;
    for (auto& d : m_delayedDestroys)
        if (due(d))
            ready.push_back(d);
    std::erase_if(m_delayedDestroys, due);
    for (auto& d : ready)
        if (SceneObject* o = d.object.get())
            destroy(*o);
}

// Runs once per component. onDisable comes before routines and invokes are stopped, so those it
// starts are stopped too. A component whose onCreate never ran gets no onDestroy, and leaves the
// pending list so that an open batch does not create it later.
void Engine::finish(Component& c) {
    if (c.m_finished)
        return;
    c.m_finished = true;
    if (c.m_live) {
        c.m_live = false;
        c.onDisable();
    }
    m_routines.stopOwnedBy(c);
    m_scheduler.cancel(c, {});
    if (c.m_created)
        c.onDestroy();
    // By index, not by search, so unloading a scene stays linear in its components.
    m_components[c.m_index] = nullptr;
    m_passes[c.m_index] = 0;
    m_holes = true;
    if (!c.m_created)
        std::erase(m_pendingCreate, &c);
}

// Keeps the order: A, hole, C becomes A, C, with C's index going from 2 to 1.
void Engine::compactComponents() {
    if (!std::exchange(m_holes, false))
        return;
    size_t kept = 0;
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (!m_components[i])
            continue;
        m_components[kept] = m_components[i];
        m_passes[kept] = m_passes[i];
        m_components[kept]->m_index = kept;
        ++kept;
    }
    m_components.resize(kept);
    m_passes.resize(kept);
}

void Engine::processDestroys() {
    // onDestroy may destroy more: loop until nothing is left, and free only then, since objects queued by
    // a later round may sit under ones gathered earlier.
    std::vector<Scene*> touched;
    while (!m_destroyObjects.empty() || !m_destroyComponents.empty()) {
        auto components = std::move(m_destroyComponents);
        m_destroyComponents.clear();
        for (Component* c : components) {
            SceneObject& owner = c->sceneObject();
            // Finishing it here as well would be wasted, as the object's own round covers its
            // components.
            if (owner.isDestroying())
                continue;  // goes with its object below
            finish(*c);
            // Frees the component right away, unlike objects, which wait for eraseDestroyed.
            std::erase_if(owner.m_components, [&](const auto& p) { return p.get() == c; });
        }
        auto objects = std::move(m_destroyObjects);
        m_destroyObjects.clear();
        for (SceneObject* root : objects) {
            std::vector<SceneObject*> subtree;
            std::function<void(SceneObject&)> gather = [&](SceneObject& o) {
                subtree.push_back(&o);
                for (Transform* child : o.transform().children())
                    gather(child->sceneObject());
            };
            gather(*root);
            // Parents finish before their children, in the order gathered.
            for (SceneObject* o : subtree)
                for (auto& c : o->m_components)
                    finish(*c);
            // A parent that lives on must not keep a pointer to the freed child.
            if (Transform* parent = root->transform().parent())
                parent->detachChild(&root->transform());
            root->transform().m_parent = nullptr;
            touched.push_back(&root->scene());
        }
    }
    // Several roots may share a scene; this leaves each scene to be swept once.
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (Scene* s : touched)
        s->eraseDestroyed();
}

// destroy only marks and queues, so the root list stays unchanged while it is walked. The call
// below also handles whatever was queued before, from other scenes too.
void Engine::destroyAllNow(Scene& scene) {
    for (SceneObject* root : scene.roots())
        destroy(*root);
    processDestroys();
}

void destroy(SceneObject& object, float delay) {
    Engine::current().destroy(object, delay);
}
void destroy(Component& component) {
    Engine::current().destroy(component);
}

}  // namespace ww
