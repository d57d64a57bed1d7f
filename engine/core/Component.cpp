/*
 * Connects a component to the object that holds it and to that object's host, which does the work
 * for routines, delayed calls and enabling. Nearly everything here goes through `m_object`, which
 * starts as null, so a component must be attached before these calls are made.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/ComponentHost.h"
#include "engine/core/SceneObject.h"

namespace ww {

Component::~Component() = default;

Transform& Component::transform() const {
    return m_object->transform();
}

// An override must not call this default: the flag tells the engine that the class has no update
// of its own.
void Component::onUpdate() {
    m_defaultUpdate = true;
}

void Component::onLateUpdate() {
    m_defaultLateUpdate = true;
}

void Component::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    // Set before the host is told, so that it sees the new value.
    m_enabled = enabled;
    m_object->host().refreshLife(*this);
}

const std::vector<std::unique_ptr<Component>>& Component::siblings() const {
    return m_object->components();
}

bool Component::isActiveAndEnabled() const {
    return m_live;
}

std::string Component::typeName() const {
    // typeid gives the most derived class, so "ww::Camera" becomes "Camera". The demangled buffer
    // comes from malloc, hence std::free.
    const char* raw = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 ? demangled.get() : raw;
    if (name.rfind("ww::", 0) == 0)
        name.erase(0, 4);
    return name;
}

void Component::startRoutine(Routine&& routine) {
    m_object->host().startRoutine(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    m_object->host().stopRoutines(*this);
}

void Component::invoke(std::string_view name, float seconds) {
    m_object->host().invoke(*this, name, seconds);
}

void Component::cancelInvoke(std::string_view name) {
    m_object->host().cancelInvoke(*this, name);
}

bool Component::isInvoking(std::string_view name) const {
    return m_object->host().isInvoking(*this, name);
}

}  // namespace ww
