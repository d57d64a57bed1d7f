/*
 * Holds delayed calls by operation name and makes them once their moment on the scaled clock has
 * come. `invoke` stamps each call with a due time and a serial number; `run` takes the due ones
 * out of the shared list, orders them by time and then by serial number, and looks up each name on
 * its target.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/OperationTable.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace ww {

void Scheduler::invoke(Component& target, std::string_view name, float seconds) {
    m_calls.push_back({Ref<Component>(target), &target, std::string(name),
                       m_time.time() + std::max(0.0f, seconds), m_next++});
}

void Scheduler::cancel(const Component& target, std::string_view name) {
    std::erase_if(m_calls,
                  [&](const Call& c) { return c.key == &target && (name.empty() || c.name == name); });
}

bool Scheduler::isPending(const Component& target, std::string_view name) const {
    return std::any_of(m_calls.begin(), m_calls.end(),
                       [&](const Call& c) { return c.key == &target && c.name == name && c.target; });
}

void Scheduler::run() {
    const double now = m_time.time();
    // Due calls leave `m_calls` before any is made, so an operation may use `invoke` or `cancel`
    // without upsetting an iteration; a zero-delay call it adds waits for the next `run`.
    std::vector<Call> due;
    for (auto it = m_calls.begin(); it != m_calls.end();) {
        if (!it->target) {
            it = m_calls.erase(it);
        } else if (it->due <= now + kTimeTolerance) {
            due.push_back(std::move(*it));
            it = m_calls.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Call& call : due) {
        // An earlier call in this batch may have destroyed this target.
        Component* target = call.target.get();
        if (!target || target->isDestroying())
            continue;
        if (!callOperation(*target, call.name))
            Log::error("invoke: {} has no operation \"{}\"; declare it in the class's operation table",
                       target->typeName(), call.name);
    }
}

}  // namespace ww
