#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Value.h"

namespace ww {

class Component;

/// The operations of one component class that can be reached by name: by messages, by delayed calls and by
/// animation events. Each entry maps a name to a member taking nothing or one float, int, vec3 or string.
/// A table may extend its base class's table, so operations are inherited.
///
///     const OperationTable* Animal::operations() const {
///         static const OperationTable table = OperationTable(Component::operations())
///             .add("Damage", &Animal::Damage).add("Die", &Animal::Die);
///         return &table;
///     }
class OperationTable {
public:
    using Call = std::function<bool(Component&, const Value&)>;

    explicit OperationTable(const OperationTable* base = nullptr) : m_base(base) {}

    template <class C>
    OperationTable& add(std::string name, void (C::*fn)()) {
        m_calls[std::move(name)] = [fn](Component& c, const Value&) {
            (static_cast<C&>(c).*fn)();
            return true;
        };
        return *this;
    }

    template <class C, class A>
    OperationTable& add(std::string name, void (C::*fn)(A)) {
        m_calls[std::move(name)] = [fn](Component& c, const Value& v) {
            using Arg = std::remove_cvref_t<A>;
            Arg arg{};
            if (!convert(v, arg))
                return false;
            (static_cast<C&>(c).*fn)(arg);
            return true;
        };
        return *this;
    }

    /// The call for `name`, looking through base tables; null when the class has no such operation.
    const Call* find(std::string_view name) const;

private:
    static bool convert(const Value& v, float& out);
    static bool convert(const Value& v, int& out);
    static bool convert(const Value& v, glm::vec3& out);
    static bool convert(const Value& v, std::string& out);

    const OperationTable* m_base;
    std::unordered_map<std::string, Call> m_calls;
};

/// Runs operation `name` of `component` with `value`. Returns false when the component's class has no
/// such operation; a value of the wrong kind logs an error and counts as handled.
bool callOperation(Component& component, std::string_view name, const Value& value = {});

}  // namespace ww
