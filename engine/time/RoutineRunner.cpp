#include "engine/time/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace ww {

void RoutineRunner::start(Component& owner, Routine routine) {
    if (!routine.valid())
        return;
    if (!owner.sceneObject().activeInHierarchy() || owner.isDestroying())
        return;
    routine.resume();
    if (!routine.done())
        m_entries.push_back({Ref<Component>(owner), &owner, std::move(routine)});
}

void RoutineRunner::stopOwnedBy(const Component& owner) {
    std::erase_if(m_entries, [&](const Entry& e) { return e.key == &owner; });
    if (m_running)
        m_stopped.push_back(&owner);
}

bool RoutineRunner::ownerRunnable(const Entry& e) {
    const Component* c = e.owner.get();
    return c && !c->isDestroying() && c->sceneObject().activeInHierarchy();
}

bool RoutineRunner::ready(const RoutineWait& wait) const {
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::ScaledUntil:
            return m_time.time() >= wait.until - kTimeTolerance;
        case RoutineWait::Kind::RealUntil:
            return m_time.realtimeSinceStartup() >= wait.until - kTimeTolerance;
        case RoutineWait::Kind::Predicate:
            return wait.predicate && wait.predicate();
    }
    return false;
}

void RoutineRunner::run() {
    // Routines started while we resume others wait for the next frame: take the list as it is now.
    std::vector<Entry> current = std::move(m_entries);
    m_entries.clear();
    m_running = true;
    auto stopped = [&](const Entry& e) {
        return std::find(m_stopped.begin(), m_stopped.end(), e.key) != m_stopped.end();
    };
    for (Entry& e : current) {
        if (stopped(e) || !ownerRunnable(e))
            continue;
        if (ready(e.routine.wait()))
            e.routine.resume();
        if (!e.routine.done() && !stopped(e))
            m_entries.push_back(std::move(e));
    }
    m_running = false;
    m_stopped.clear();
}

}  // namespace ww
