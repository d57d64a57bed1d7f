/*
 * Looks up a component's operation by name and runs it with a message's value. The stored call
 * asks convert for the argument its member takes, and the member runs only if that succeeds.
 */
#include "engine/core/OperationTable.h"

#include "engine/core/Component.h"
#include "engine/platform/Log.h"

namespace ww {

const OperationTable::Call* OperationTable::find(std::string_view name) const {
    // The class's own table comes before its base's, so a name added in both runs the derived
    // entry.
    for (const OperationTable* t = this; t; t = t->m_base) {
        auto it = t->m_calls.find(std::string(name));
        if (it != t->m_calls.end())
            return &it->second;
    }
    return nullptr;
}

bool OperationTable::convert(const Value& v, float& out) {
    if (auto f = std::get_if<float>(&v))
        return out = *f, true;
    if (auto i = std::get_if<int>(&v))
        return out = float(*i), true;
    return false;
}

bool OperationTable::convert(const Value& v, int& out) {
    if (auto i = std::get_if<int>(&v))
        return out = *i, true;
    // The cast cuts toward zero: 2.9 becomes 2 and -2.9 becomes -2.
    if (auto f = std::get_if<float>(&v))
        return out = int(*f), true;
    return false;
}

bool OperationTable::convert(const Value& v, glm::vec3& out) {
    if (auto p = std::get_if<glm::vec3>(&v))
        return out = *p, true;
    return false;
}

bool OperationTable::convert(const Value& v, std::string& out) {
    if (auto s = std::get_if<std::string>(&v))
        return out = *s, true;
    return false;
}

bool callOperation(Component& component, std::string_view name, const Value& value) {
    const OperationTable* table = component.operations();
    const OperationTable::Call* call = table ? table->find(name) : nullptr;
    if (!call)
        return false;
    // False means convert refused the value and the member was not run.
    if (!(*call)(component, value)) {
        Log::error("operation \"{}\" of {} got a value of the wrong kind; pass a {}", name,
                   component.typeName(), "float, int, vec3 or string as the operation takes");
    }
    return true;
}

}  // namespace ww
