#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace ww {

class Component;
class Time;

/// Delayed calls of a component's named operations, in scaled game time.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : m_time(time) {}

    /// Calls operation `name` of `target` once `seconds` of scaled time have passed.
    void invoke(Component& target, std::string_view name, float seconds);
    /// Drops pending calls of `name` on `target` (all of its calls when `name` is empty).
    void cancel(const Component& target, std::string_view name);
    bool isPending(const Component& target, std::string_view name) const;

    /// Runs the calls that are due, earliest first; calls whose target is gone are dropped.
    void run();

private:
    struct Call {
        Ref<Component> target;
        const Component* key;
        std::string name;
        double due;
        uint64_t order;
    };
    const Time& m_time;
    std::vector<Call> m_calls;
    uint64_t m_next = 0;
};

}  // namespace ww
