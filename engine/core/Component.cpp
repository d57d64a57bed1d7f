#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"

namespace ww {

Component::~Component() = default;

Transform& Component::transform() const {
    return m_object->transform();
}

void Component::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    m_object->scene().engine().refreshLife(*this);
}

bool Component::isActiveAndEnabled() const {
    return m_live;
}

std::string Component::typeName() const {
    const char* raw = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 ? demangled.get() : raw;
    if (name.rfind("ww::", 0) == 0)
        name.erase(0, 4);
    return name;
}

void Component::startRoutine(Routine routine) {
    m_object->scene().engine().routines().start(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    m_object->scene().engine().routines().stopOwnedBy(*this);
}

void Component::invoke(std::string_view name, float seconds) {
    m_object->scene().engine().scheduler().invoke(*this, name, seconds);
}

void Component::cancelInvoke(std::string_view name) {
    m_object->scene().engine().scheduler().cancel(*this, name);
}

bool Component::isInvoking(std::string_view name) const {
    return m_object->scene().engine().scheduler().isPending(*this, name);
}

}  // namespace ww
