#include "engine/scene/SceneManager.h"

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__SANITIZE_ADDRESS__)
#define WW_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WW_ASAN 1
#endif
#endif
#if defined(WW_ASAN)
// The sanitizer runtime's own call (gcc ships no header for it).
extern "C" void __sanitizer_purge_allocator();
#endif

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WorldMember.h"

namespace ww {

SceneManager::SceneManager(Engine& engine)
    : m_engine(engine),
      m_persistent(std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1)),
      m_active(std::make_unique<Scene>(engine, "Untitled", -1)) {}

SceneManager::~SceneManager() {
    m_build.reset();
    // The objects go while both scenes are still here, so their callbacks can still find things.
    m_engine.destroyAllNow(*m_active);
    m_engine.destroyAllNow(*m_persistent);
    m_active.reset();
    m_persistent.reset();
}

void SceneManager::add(std::string name, Builder builder) {
    add(std::move(name), [builder = std::move(builder)](Scene& scene, SceneSteps&) { builder(scene); });
}

void SceneManager::add(std::string name, StepBuilder builder) {
    m_entries.push_back({std::move(name), std::move(builder)});
}

std::string SceneManager::nameAt(int buildIndex) const {
    return buildIndex >= 0 && buildIndex < sceneCount() ? m_entries[buildIndex].name : std::string();
}

int SceneManager::indexOf(std::string_view name) const {
    for (int i = 0; i < sceneCount(); ++i)
        if (m_entries[i].name == name)
            return i;
    return -1;
}

std::string SceneManager::registeredNames() const {
    // In build order, the order they were registered and are listed in the build.
    std::string out;
    for (auto& e : m_entries)
        out += (out.empty() ? "" : ", ") + e.name;
    return out;
}

std::shared_ptr<SceneLoad> SceneManager::request(int buildIndex, std::string_view what, bool async) {
    auto load = std::make_shared<SceneLoad>();
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Log::error("SceneManager: no scene {}; registered scenes are {}", what, registeredNames());
        load->m_done = true;
        load->m_succeeded = false;
        return load;
    }
    m_pending = buildIndex;
    m_pendingAsync = async;
    m_waiting.push_back(load);
    return load;
}

namespace {

/// Hands the pages the old scene and the new one's build freed back to the system. The allocator keeps
/// them otherwise, spread over the arenas of the threads that built the scene (the navigation bake runs
/// on its own), so each of the first few forest loads added megabytes of resident memory the game no
/// longer used.
/// Under AddressSanitizer its own allocator holds them (and its quarantine), so it is asked instead.
void returnFreedMemory() {
#if defined(WW_ASAN)
    __sanitizer_purge_allocator();
#elif defined(__GLIBC__)
    malloc_trim(0);
#endif
}

std::string named(std::string_view name) {
    return "named \"" + std::string(name) + "\"";
}
std::string atIndex(int buildIndex) {
    return "at build index " + std::to_string(buildIndex);
}
}  // namespace

void SceneManager::loadScene(std::string_view name) {
    request(indexOf(name), named(name), false);
}
void SceneManager::loadScene(int buildIndex) {
    request(buildIndex, atIndex(buildIndex), false);
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(std::string_view name) {
    return request(indexOf(name), named(name), true);
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(int buildIndex) {
    return request(buildIndex, atIndex(buildIndex), true);
}

void SceneManager::keepAcrossScenes(SceneObject& object) {
    SceneObject& root = object.transform().root().sceneObject();
    Scene& from = root.scene();
    if (&from == m_persistent.get())
        return;
    m_persistent->adopt(from.extract(root));
}

std::vector<Ref<Component>> SceneManager::keptWorldMembers() const {
    std::vector<Ref<Component>> out;
    for (auto& o : m_persistent->objects())
        for (auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<WorldMember*>(c.get()))
                out.emplace_back(c.get());
    return out;
}

void SceneManager::replaceActive(int buildIndex, bool async, std::vector<std::shared_ptr<SceneLoad>> loads) {
    // A scene still building is replaced like a built one; whoever waited for it is told it is over.
    if (auto superseded = std::move(m_build))
        for (auto& load : superseded->loads)
            load->m_done = true;
    for (auto& member : keptWorldMembers())
        if (member)
            dynamic_cast<WorldMember&>(*member).leaveWorld();
    // The old scene goes first, so singletons of the new one see the old copies gone. Its objects are
    // destroyed while it is still the active scene, so their callbacks find what they look for.
    m_engine.destroyAllNow(*m_active);
    m_active = std::make_unique<Scene>(m_engine, m_entries[buildIndex].name, buildIndex);
    for (auto& member : keptWorldMembers())
        dynamic_cast<WorldMember&>(*member).joinWorld();
    m_active->m_loading = true;
    m_build = std::make_unique<Build>();
    m_build->loads = std::move(loads);
    {
        Engine::BuildBatch batch(m_engine);
        m_entries[buildIndex].builder(*m_active, m_build->steps);
    }
    if (!async || m_build->steps.remaining() == 0)
        advanceBuild(true);
}

void SceneManager::advanceBuild(bool finishAll) {
    bool done = false;
    {
        Engine::BuildBatch batch(m_engine);
        done = m_build->steps.advance(*m_active, finishAll);
    }
    ++m_build->stepsRun;
    const float share = float(m_build->stepsRun) / float(m_build->stepsRun + m_build->steps.remaining());
    for (auto& load : m_build->loads)
        load->m_progress = share;
    if (!done)
        return;
    auto build = std::move(m_build);
    m_active->m_loading = false;
    Log::info("SceneManager: loaded scene \"{}\"", m_active->name());
    returnFreedMemory();
    for (auto& load : build->loads)
        load->m_done = true;
}

void SceneManager::applyPendingLoad() {
    if (m_pending < 0) {
        if (m_build)
            advanceBuild(false);
        return;
    }
    const int index = std::exchange(m_pending, -1);
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    replaceActive(index, m_pendingAsync, std::move(waiting));
}

void SceneManager::loadNow(std::string_view name) {
    const int index = indexOf(name);
    if (index < 0) {
        Log::error("SceneManager: no scene named \"{}\"; registered scenes are {}", name, registeredNames());
        return;
    }
    m_pending = -1;
    replaceActive(index, false, std::move(m_waiting));
    m_waiting.clear();
}

}  // namespace ww
