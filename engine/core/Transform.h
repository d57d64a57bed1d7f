#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace ww {

class SceneObject;

/// Position, rotation and scale of a scene object relative to its parent, and the hierarchy itself.
///
/// Axes: right-handed, +Y up, +X right, forward is -Z (as in OpenGL). Euler angles are in degrees, applied
/// as roll (Z), then pitch (X), then yaw (Y): a positive pitch tilts the forward axis up, a positive yaw
/// turns it to the left.
///
/// The world pose (matrix, rotation, scale) is cached: a change to the local pose or the parent marks this
/// transform and everything under it dirty, and the next world read recomputes it from the nearest clean
/// ancestor down, so a rig read many times a frame is composed once per change. Main thread only.
class Transform {
public:
    explicit Transform(SceneObject& owner) : m_owner(owner) {}

    SceneObject& sceneObject() const { return m_owner; }

    Transform* parent() const { return m_parent; }
    const std::vector<Transform*>& children() const { return m_children; }
    Transform& root();
    /// Moves this transform under `parent` (null: to the top). With `worldPositionStays` the world pose is
    /// kept, otherwise the local pose is.
    void setParent(Transform* parent, bool worldPositionStays = true);
    bool isChildOf(const Transform& other) const;

    glm::vec3 localPosition() const { return m_position; }
    glm::quat localRotation() const { return m_rotation; }
    glm::vec3 localScale() const { return m_scale; }
    void setLocalPosition(glm::vec3 p) {
        m_position = p;
        markDirty();
    }
    void setLocalRotation(glm::quat r) {
        m_rotation = glm::normalize(r);
        markDirty();
    }
    void setLocalScale(glm::vec3 s) {
        m_scale = s;
        markDirty();
    }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    /// World scale, ignoring any shear from rotated non-uniform parents.
    glm::vec3 lossyScale() const;
    void setPosition(glm::vec3 p);
    void setRotation(glm::quat r);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, -1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    /// Turns the object so its forward axis points at `target` with its up axis as close to `worldUp` as it
    /// can be. Does nothing when `target` is the object's own position.
    void lookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});
    void translate(glm::vec3 worldDelta) { setPosition(position() + worldDelta); }
    /// Rotates by Euler `degrees` about the object's own axes.
    void rotate(glm::vec3 degrees);

    /// A number that changes whenever the world pose may have changed: two equal non-zero readings mean
    /// the pose (and scale) in between stayed as it was. 0 while the cached pose is stale.
    uint32_t poseVersion() const { return m_dirty ? 0 : m_poseVersion; }

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 transformDirection(glm::vec3 local) const { return rotation() * local; }
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;
    glm::vec3 inverseTransformDirection(glm::vec3 world) const { return glm::inverse(rotation()) * world; }

    /// The descendant at `path` ("Panel/Button"), or null.
    Transform* find(std::string_view path) const;

    /// Euler angles in degrees of a rotation, in this class's convention, each in [0, 360).
    static glm::vec3 toEuler(glm::quat q);
    static glm::quat fromEuler(glm::vec3 degrees);

private:
    friend class SceneObject;
    friend class Engine;
    void detachChild(Transform* child);
    /// Marks the cached world pose of this transform and of everything under it stale.
    void markDirty();
    /// Recomputes the cached world pose, and its ancestors' first, if it is stale.
    void refreshWorld() const;

    SceneObject& m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    glm::vec3 m_position{0.0f};
    glm::quat m_rotation{1, 0, 0, 0};
    glm::vec3 m_scale{1.0f};
    // The world pose as of the last read; a clean transform always has clean ancestors, so a dirty one
    // has dirty descendants and marking can stop at the first that already is.
    mutable glm::mat4 m_world{1.0f};
    mutable glm::quat m_worldRotation{1, 0, 0, 0};
    mutable glm::vec3 m_worldScale{1.0f};
    mutable bool m_dirty = true;
    uint32_t m_poseVersion = 1;  // moved on each time the pose goes stale; never 0
};

}  // namespace ww
