/*
 * Resumes suspended routines once per run() when their waits are over, and drops those that have
 * finished or whose owner can no longer run. Deadlines are fixed when a routine suspends.
 */
#include "engine/time/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace ww {

void RoutineRunner::start(Component& owner, Routine routine) {
    if (!routine.valid())
        return;
    // The routine is discarded here without running any of its body.
    if (!owner.sceneObject().activeInHierarchy() || owner.isDestroying())
        return;
    Entry e{Ref<Component>(owner), &owner, std::move(routine)};
    // The first stretch runs inside start(); a routine that finishes without suspending is never
    // stored.
    resume(e);
    if (!e.routine.done())
        m_entries.push_back(std::move(e));
}

void RoutineRunner::stopOwnedBy(const Component& owner) {
    std::erase_if(m_entries, [&](const Entry& e) { return e.key == &owner; });
    // During run() the entries being worked through are in a local list that the erase cannot
    // reach, so the owner is noted for run() to check.
    if (m_running)
        m_stopped.push_back(&owner);
}

// An inactive owner loses its routines; they are not paused until it is active again.
bool RoutineRunner::ownerRunnable(const Entry& e) {
    const Component* c = e.owner.get();
    return c && !c->isDestroying() && c->sceneObject().activeInHierarchy();
}

void RoutineRunner::resume(Entry& e) const {
    e.routine.resume();
    if (e.routine.done())
        return;
    const RoutineWait& wait = e.routine.wait();
    // At time 10, a wait of 2 seconds gives a deadline of 12.
    if (wait.kind == RoutineWait::Kind::Scaled)
        e.due = m_time.time() + wait.seconds;
    else if (wait.kind == RoutineWait::Kind::Realtime)
        e.due = m_time.realtimeSinceStartup() + wait.seconds;
}

bool RoutineRunner::ready(const Entry& e) const {
    const RoutineWait& wait = e.routine.wait();
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Scaled:
            return m_time.time() >= e.due - kTimeTolerance;
        case RoutineWait::Kind::Realtime:
            return m_time.realtimeSinceStartup() >= e.due - kTimeTolerance;
        case RoutineWait::Kind::Predicate:
            // An empty predicate never becomes ready.
            return wait.predicate && wait.predicate();
    }
    return false;
}

void RoutineRunner::run() {
    // Routines started while we resume others wait for the next frame: take the list as it is now.
    std::vector<Entry> current = std::move(m_entries);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    m_entries.clear();
    m_running = true;
    auto stopped = [&](const Entry& e) {
        return std::find(m_stopped.begin(), m_stopped.end(), e.key) != m_stopped.end();
    };
    for (Entry& e : current) {
        if (stopped(e) || !ownerRunnable(e))
            continue;
        if (ready(e))
            resume(e);
        // Checked again because the routine just resumed may have stopped its own owner.
        if (!e.routine.done() && !stopped(e))
            m_entries.push_back(std::move(e));
    }
    m_running = false;
    m_stopped.clear();
}

}  // namespace ww
