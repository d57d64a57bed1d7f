#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace ww {

class SceneObject;
class Transform;
class OperationTable;
class Routine;
class Collider;
struct Contact;

/// Base of every behaviour attached to a scene object.
///
/// Lifecycle, called by the engine in this order:
///  - `onCreate`  once, when the component is added. Inside a scene build or a template instantiation the
///                call waits until the whole hierarchy is built and its fields are set, then runs for every
///                new component in creation order.
///  - `onEnable`  each time the component becomes enabled while its object is active in the hierarchy, and
///                once right after `onCreate` if it is so already.
///  - `onStart`   once, before the component's first physics callback and first `onUpdate`: early in the
///                next frame it is enabled and active in, before the physics steps. A component that starts
///                disabled gets `onCreate` but not `onStart` until it is enabled.
///  - `onUpdate`  every frame while enabled and active, in creation order.
///  - `onLateUpdate` every frame after all updates, routines, delayed calls, the navigation crowd step and
///                animation.
///  - `onDisable` each time it stops being enabled-and-active, and before `onDestroy`.
///  - `onDestroy` once, at the end of the frame in which the component or its object was destroyed.
///  - `onTriggerStay`, `onTriggerExit`, `onContact` from the physics step, after it has finished, and
///                only to components that have had `onStart`: one made during a step (an arrow spawned
///                from a trigger callback) hears nothing until it has started in the next frame.
///
/// Inside any callback a component may create, activate, deactivate and destroy objects and components.
/// Activation changes take effect at once (callbacks run immediately); destruction is deferred to the end of
/// the frame, and from the moment it is asked for the target gets no more calls. Components created during
/// an update get their first update in the next frame.
///
/// Finding each other: the builders (scene builders, templates) wire the references a component needs into
/// its fields. A component looks another up by type itself only where the game's behaviour says it looks
/// again until it finds one (the level master counting the animals left), and then through the indexed
/// finds: `findWithTag` / `findAllWithTag` cost the number of objects with the tag, where
/// `findObjectOfType` walks every component of the engine.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& sceneObject() const { return *m_object; }
    Transform& transform() const;

    /// The component's own switch; it only runs while enabled and its object is active in the hierarchy.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    /// Whether onStart has run.
    bool hasStarted() const { return m_started; }

    /// Set by the platform's own overlays (a full-screen ad): this component keeps its onStart and onUpdate
    /// while the engine is suspended, when the game's components get none (see Engine::setSuspended).
    bool runsWhileSuspended = false;

    /// The class name used in log lines (demangled when possible).
    std::string typeName() const;

    /// The named operations of this class; see OperationTable. Null when the class declares none.
    virtual const OperationTable* operations() const { return nullptr; }

    /// Starts `routine` owned by this component: it runs at once up to its first wait, is resumed once per
    /// frame after updates, and stops when this component's object is deactivated or destroyed.
    void startRoutine(Routine&& routine);
    /// Stops every routine this component owns.
    void stopAllRoutines();

    /// Calls operation `name` on this component after `seconds` of scaled game time; dropped if the
    /// component is destroyed first. [Limit: seconds >= 0]
    void invoke(std::string_view name, float seconds);
    /// Cancels pending delayed calls of `name` (every one when `name` is empty).
    void cancelInvoke(std::string_view name = {});
    /// Whether a delayed call of `name` is pending.
    bool isInvoking(std::string_view name) const;

    /// The first component of type T (or derived from it) on this component's object, or null.
    template <class T>
    T* getComponent() const;

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    /// The defaults do nothing and tell the engine so: a class that keeps one is not called for it again.
    virtual void onUpdate();
    virtual void onLateUpdate();
    virtual void onDestroy() {}
    virtual void onTriggerStay(Collider& other) { (void)other; }
    virtual void onTriggerExit(Collider& other) { (void)other; }
    virtual void onContact(const Contact& contact) { (void)contact; }

private:
    friend class SceneObject;
    friend class Engine;

    /// The components of this component's object, itself included.
    const std::vector<std::unique_ptr<Component>>& siblings() const;

    SceneObject* m_object = nullptr;
    size_t m_index = 0;  // place in the engine's list of components
    bool m_enabled = true;
    bool m_created = false;            // onCreate has run
    bool m_started = false;            // onStart has run
    bool m_live = false;               // onEnable ran without a matching onDisable
    bool m_finished = false;           // onDestroy has run
    bool m_defaultUpdate = false;      // the default onUpdate ran
    bool m_defaultLateUpdate = false;  // the default onLateUpdate ran
};

/// The first of `components` that is a T (or derived from it) and is not being destroyed, or null.
template <class T>
T* firstComponentOf(const std::vector<std::unique_ptr<Component>>& components) {
    for (auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying())
            return t;
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return firstComponentOf<T>(siblings());
}

}  // namespace ww
