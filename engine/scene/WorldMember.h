#pragma once

namespace ww {

/// A component that takes part in a per-scene world: a collider or rigid body in the physics world, an
/// agent in the navigation crowd.
///
/// Objects kept across scenes live in the persistent scene but act in the active scene's worlds (see
/// `Scene::worldScene`). When a load replaces the active scene, the scene manager takes every enabled
/// member on a kept object out of the old scene's worlds before that scene is torn down, and puts it into
/// the new scene's worlds right after the new scene is made, before its builder runs. The component gets
/// no onDisable / onEnable for this: to the game it stays enabled throughout.
class WorldMember {
public:
    virtual ~WorldMember() = default;
    /// Leaves the world of the active scene, which is about to be unloaded.
    virtual void leaveWorld() = 0;
    /// Joins the world of the new active scene.
    virtual void joinWorld() = 0;
};

}  // namespace ww
