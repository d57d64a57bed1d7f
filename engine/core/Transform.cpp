/*
 * Keeps a tree of local poses and derives world poses from it when they are read. Setters that
 * take world values convert them into the parent's space and go through the local setters, which
 * mark the subtree dirty. World getters call refreshWorld first, which climbs to the nearest clean
 * ancestor and composes downwards. Code that changes a local value or a parent link must therefore
 * call markDirty, or readers get the old pose.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <string>

#include "engine/core/SceneObject.h"

namespace ww {

Transform& Transform::root() {
    Transform* t = this;
    while (t->m_parent)
        t = t->m_parent;
    return *t;
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &other)
            return true;
    return false;
}

void Transform::detachChild(Transform* child) {
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
}

void Transform::markDirty() {
    if (m_dirty)
        return;
    m_dirty = true;
    // Zero is how poseVersion reports a stale pose, so a counter that wraps around skips to 1.
    if (++m_poseVersion == 0)
        m_poseVersion = 1;
    for (Transform* child : m_children)
        child->markDirty();
}

void Transform::refreshWorld() const {
    if (!m_dirty)
        return;
    if (m_parent) {
        m_parent->refreshWorld();
        m_world = m_parent->m_world * localMatrix();
        m_worldRotation = m_parent->m_worldRotation * m_rotation;
        // Scales multiply per axis, apart from the matrix: a parent at 2 and a local scale of 3
        // give 6.
        m_worldScale = m_parent->m_worldScale * m_scale;
    } else {
        m_world = localMatrix();
        m_worldRotation = m_rotation;
        m_worldScale = m_scale;
    }
    m_dirty = false;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // Moving under itself or one of its own descendants would close a loop, and the walks up the
    // parents would never end.
    if (parent == m_parent || parent == this || (parent && parent->isChildOf(*this)))
        return;
    // The world pose must be read before the link changes; afterwards it would be composed from
    // the new parent.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    if (m_parent)
        m_parent->detachChild(this);
    m_parent = parent;
    if (parent)
        parent->m_children.push_back(this);
    markDirty();
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        // Divides out the new parent's scale: a world scale of 6 under a parent at 2 becomes a
        // local 3.
        const glm::vec3 ps = parent ? parent->lossyScale() : glm::vec3(1.0f);
        setLocalScale(worldScale / ps);
    }
    // Called last, so lifecycle callbacks see the final parent and pose.
    m_owner.onParentChanged();
}

glm::vec3 Transform::localEulerAngles() const {
    return toEuler(m_rotation);
}
void Transform::setLocalEulerAngles(glm::vec3 degrees) {
    setLocalRotation(fromEuler(degrees));
}

glm::mat4 Transform::localMatrix() const {
    // The rightmost factor acts first: scale, then rotation, then translation.
    return glm::translate(glm::mat4(1.0f), m_position) * glm::mat4_cast(m_rotation) *
           glm::scale(glm::mat4(1.0f), m_scale);
}

glm::mat4 Transform::localToWorldMatrix() const {
    refreshWorld();
    return m_world;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    refreshWorld();
    return glm::vec3(m_world[3]);
}

glm::quat Transform::rotation() const {
    refreshWorld();
    return m_worldRotation;
}

glm::vec3 Transform::lossyScale() const {
    refreshWorld();
    return m_worldScale;
}

void Transform::setPosition(glm::vec3 p) {
    setLocalPosition(m_parent ? glm::vec3(m_parent->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

void Transform::setRotation(glm::quat r) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    setLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * r : r);
}

glm::vec3 Transform::eulerAngles() const {
    return toEuler(rotation());
}
void Transform::setEulerAngles(glm::vec3 degrees) {
    setRotation(fromEuler(degrees));
}

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
    const glm::vec3 dir = target - position();
    // Closer than about a millionth of a unit there is no usable direction to normalize.
    if (glm::dot(dir, dir) < 1e-12f)
        return;
    const glm::vec3 f = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // Looking along worldUp leaves the roll undefined, as when looking straight up with the
    // default, so Z stands in as the up hint.
    if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f)
        up = glm::vec3(0, 0, 1);
    setRotation(glm::quatLookAtRH(f, up));
}

void Transform::rotate(glm::vec3 degrees) {
    setLocalRotation(m_rotation * fromEuler(degrees));
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

Transform* Transform::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : m_children) {
        if (child->m_owner.name() != head)
            continue;
        if (slash == std::string_view::npos)
            return child;
        // Siblings may share a name, so a branch without the rest of the path doesn't end the
        // search.
        if (Transform* hit = child->find(path.substr(slash + 1)))
            return hit;
    }
    return nullptr;
}

static float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0)
        d += 360.0f;
    // fmod keeps the sign, so -90 becomes 270 above. A tiny negative such as -0.0001 would come
    // out near 360, and is snapped to 0 here.
    if (d >= 359.9995f)
        d = 0.0f;
    return d;
}

glm::quat Transform::fromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // The order must match the one toEuler takes apart, or angles would not survive a round trip.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::toEuler(glm::quat q) {
    // Decompose R = Ry * Rx * Rz.
    float x, y, z;
    // The angles come out in the order of the rotation's factors, yaw first, hence y, x, z.
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

}  // namespace ww
