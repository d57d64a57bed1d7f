#pragma once

#include <string_view>

namespace ww {

class Component;
class Routine;
class SceneObject;

/// What scene objects and components ask of the runtime that runs them: the lifecycle calls that follow a
/// change, routines and delayed calls. The engine implements it and hands it to every object it makes, so
/// engine/core knows nothing of the frame, the scenes and the clocks above it.
class ComponentHost {
public:
    /// `component` was just attached to its object; its onCreate and onEnable follow (see Component).
    virtual void componentAdded(Component& component) = 0;
    /// Calls onEnable / onDisable when a component's enabled-and-active state changed.
    virtual void refreshLife(Component& component) = 0;
    /// `object`'s tag changed from `oldTag`; its scene's index of tags follows.
    virtual void tagChanged(SceneObject& object, std::string_view oldTag) = 0;
    /// Runs `routine` owned by `owner` up to its first wait and keeps it; see Component::startRoutine.
    virtual void startRoutine(Component& owner, Routine&& routine) = 0;
    /// Drops every routine `owner` started.
    virtual void stopRoutines(const Component& owner) = 0;
    /// Calls operation `name` on `target` after `seconds` of scaled game time; see Component::invoke.
    virtual void invoke(Component& target, std::string_view name, float seconds) = 0;
    /// Drops pending delayed calls of `name` on `target` (every one when `name` is empty).
    virtual void cancelInvoke(const Component& target, std::string_view name) = 0;
    virtual bool isInvoking(const Component& target, std::string_view name) const = 0;

protected:
    ~ComponentHost() = default;
};

}  // namespace ww
