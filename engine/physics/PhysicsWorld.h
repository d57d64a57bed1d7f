#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Scene.h"

class btDiscreteDynamicsWorld;
class btRigidBody;
class btTransform;

namespace ww {

class Collider;
class Rigidbody;
struct QueryFilter;
struct RayResult;
struct SphereDrop;

/// One scene's physics: a Bullet world holding the scene's enabled colliders and rigid bodies.
/// Made by the first collider of a scene (`scene.service<PhysicsWorld>()`), gone with the scene.
///
/// In the frame's physics phase it runs fixed steps of 1/60 s of scaled time (so it stands still at time
/// scale 0), at most `maxSubSteps` a frame; a longer backlog is dropped. Each step:
///  1. builds colliders added or changed since the last step, pushes the poses of static, kinematic and
///     teleported objects into the world, and applies the forces added since;
///  2. simulates;
///  3. writes dynamic bodies' poses back to their transforms;
///  4. then, never during the simulation, calls on the started components of both objects: `onTriggerExit`
///     for each collider that left a trigger, `onTriggerStay` for each collider inside a trigger, and
///     `onContact` for each pair that began touching where at least one side is a dynamic body.
///     Events go in the order of the colliders' serial numbers (trigger first, then the other), never by
///     address, so a seeded run repeats event for event.
/// Callbacks may move, create, deactivate and destroy objects; a collider deactivated or destroyed while
/// inside a trigger makes both sides hear `onTriggerExit` at that moment.
///
/// Queries see the world as of the last step plus colliders added since; objects moved since the last
/// step are seen where they were (call `syncTransforms` to push them first).
class PhysicsWorld : public SceneService {
public:
    /// Made by `scene.service<PhysicsWorld>()`.
    explicit PhysicsWorld(Scene& scene);
    /// Takes every collider still in the world out of it.
    ~PhysicsWorld() override;

    /// Fixed step length, seconds.
    static constexpr float fixedStep = 1.0f / 60.0f;

    /// Runs the fixed steps owed in the physics phase; nothing in the other phases.
    void runPhase(FramePhase phase) override;

    /// The scene this world belongs to.
    Scene& scene() const { return m_scene; }

    /// m/s^2; (0, -9.81, 0) by default.
    glm::vec3 gravity() const;
    /// Sets the gravity of every body that uses it.
    void setGravity(glm::vec3 gravity);
    /// Most fixed steps run in one frame. [Limit: >= 1]
    int maxSubSteps() const { return m_maxSubSteps; }
    /// Sets the cap; below 1 is refused with a warning.
    void setMaxSubSteps(int steps);

    /// Whether colliders on layers `a` and `b` collide (and see each other in triggers). All pairs do by
    /// default. [Limit: layers 0-31]
    void setLayerCollision(int a, int b, bool collide);
    /// Whether colliders on layers `a` and `b` collide.
    bool layersCollide(int a, int b) const;
    /// The layers a collider on `layer` collides with, bit n for layer n.
    uint32_t layerMask(int layer) const;

    /// Runs one step of `seconds` now, events included (the frame does this itself).
    void step(float seconds = fixedStep);
    /// Pushes transforms moved by game code into the world now.
    void syncTransforms();
    /// How many steps have run.
    uint64_t stepCount() const { return m_stepCount; }

    /// Every collider in the world, in the order they joined it.
    const std::vector<Collider*>& colliders() const { return m_colliders; }

    /// The nearest collider on a layer in `layerMask` along the ray from `origin` in `direction` (any
    /// length but zero), up to `maxDistance` metres. Colliders the ray starts inside are not hit.
    std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                      uint32_t layerMask = LayerMask::all,
                                      QueryTriggers triggers = QueryTriggers::Ignore);
    /// Every collider along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                       uint32_t layerMask = LayerMask::all,
                                       QueryTriggers triggers = QueryTriggers::Ignore);
    /// The nearest collider met by a sphere of `radius` swept from `origin` along `direction`.
    std::optional<RaycastHit> sphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                         float maxDistance, uint32_t layerMask = LayerMask::all,
                                         QueryTriggers triggers = QueryTriggers::Ignore);
    /// Every collider touching or inside the sphere, each once, in the order of their serial numbers.
    std::vector<Collider*> overlapSphere(glm::vec3 center, float radius, uint32_t layerMask = LayerMask::all,
                                         QueryTriggers triggers = QueryTriggers::Ignore);

    /// Builds every collider waiting to be built, which otherwise happens at the next step or query. A
    /// scene builder calls it at the end of a build step, so a big terrain's cost lands in that step.
    void buildPending();

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterCapsule;
    struct Impl;

    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addRigidbody(Rigidbody& body);
    void removeRigidbody(Rigidbody& body);
    /// Marks the colliders of `object` for rebuilding (a rigid body came or went).
    void markObjectDirty(SceneObject& object);
    /// Pushes a collider's pose into the world after game code or the character capsule moved it.
    void pushPose(Collider& collider);
    btDiscreteDynamicsWorld& bullet();

    void markPending(Collider& collider);
    /// The body `collider` is the shape of: its object's Rigidbody when it is the first non-trigger collider.
    Rigidbody* bodyFor(const Collider& collider) const;
    void build(Collider& collider);
    void buildRigidBody(Collider& collider, Rigidbody& body, int group, int mask);
    void applyBodySettings(Rigidbody& rb, btRigidBody& body);
    void destroyBody(Collider& collider);
    /// Has the broadphase trees rebuilt before the next step once `inserted` proxies went in at once.
    void rebuildTreesAfter(size_t inserted);
    /// Rebuilds the broadphase trees from scratch, so that queries through them stay cheap.
    void rebuildTrees();
    /// The Bullet pose of the collider's object, with or without the shape's offset from it.
    btTransform objectPose(const Collider& collider, bool withOffset) const;
    /// Whether fields the Bullet object was built from have changed.
    bool outdated(const Collider& collider) const;
    /// The same but for the world scale.
    bool settingsOutdated(const Collider& collider) const;
    void writeBack();
    void dispatchEvents();
    void sendTrigger(Collider& trigger, Collider& other, bool exit);
    /// The nearest hit from `from` to `to` that `filter` accepts, heightfields included; false if none.
    bool closestRay(glm::vec3 from, glm::vec3 to, const QueryFilter& filter, RayResult& out);
    /// The highest vertex of the ground shapes (heightfields, meshes) that `filter` accepts among their
    /// triangles overlapping the world box [lo, hi]; -infinity when none.
    float groundTop(glm::vec3 lo, glm::vec3 hi, const QueryFilter& filter) const;
    /// The first contact of the sphere of `radius` at `centre` dropped at most `maxDrop` onto the ground
    /// shapes `filter` accepts (see GroundQueries.h).
    /// `up` raises the sphere into the ground's underside instead.
    std::optional<SphereDrop> dropOnGround(glm::vec3 centre, float radius, float maxDrop, float tolerance,
                                           const QueryFilter& filter, bool up = false) const;
    void sendContact(Collider& self, Collider& other, glm::vec3 point, glm::vec3 normal,
                     glm::vec3 relativeVelocity);

    Scene& m_scene;
    std::unique_ptr<Impl> m_impl;
    std::vector<Collider*> m_colliders;
    int m_maxSubSteps = 8;
    double m_accumulator = 0.0;
    uint64_t m_stepCount = 0;
};

}  // namespace ww
