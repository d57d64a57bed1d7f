#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace ww {

class Component;
class Time;

/// Runs the routines of all components, once per frame after the updates. It is the routines' clock: each
/// time a routine suspends, its wait is measured from this runner's time.
class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : m_time(time) {}

    /// Runs `routine` at once up to its first wait and keeps it if it did not finish.
    void start(Component& owner, Routine routine);
    /// Drops every routine `owner` started.
    void stopOwnedBy(const Component& owner);
    /// Resumes every routine whose wait is over; drops those whose owner is gone or inactive.
    void run();
    size_t count() const { return m_entries.size(); }

private:
    struct Entry {
        Ref<Component> owner;
        const Component* key;
        Routine routine;
        double due = 0.0;  // when a Scaled or Realtime wait is over, on that wait's clock
    };
    /// Resumes `e` up to its next wait and sets when that wait is over.
    void resume(Entry& e) const;
    bool ready(const Entry& e) const;
    static bool ownerRunnable(const Entry& e);

    const Time& m_time;
    std::vector<Entry> m_entries;
    bool m_running = false;
    std::vector<const Component*> m_stopped;  // owners stopped during the current run
};

}  // namespace ww
