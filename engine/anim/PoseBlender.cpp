#include "engine/anim/PoseBlender.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Transform.h"

namespace ww {

namespace {

/// The blended value of a channel: topped up from the rest pose below a total weight of 1, else the
/// weighted mean.
glm::vec3 settle(glm::vec3 sum, float weight, const glm::vec3* rest) {
    if (rest && weight < 1.0f)
        return sum + *rest * (1.0f - weight);
    return sum / weight;
}

}  // namespace

PoseBlender::Entry& PoseBlender::entry(Transform& target, const LocalPose* rest) {
    // A rig has tens of parts at most, so a linear search beats hashing here.
    for (auto& e : m_entries)
        if (e.target == &target)
            return e;
    m_entries.push_back(Entry{&target, rest});
    return m_entries.back();
}

void PoseBlender::add(Transform& target, const LocalPose* rest, const AnimationTrack& track, float time,
                      float weight) {
    if (weight <= 0.0f)
        return;
    Entry& e = entry(target, rest);
    if (!track.position.empty()) {
        e.position += AnimationClip::sample(track.position, time) * weight;
        e.positionWeight += weight;
    }
    if (!track.rotation.empty()) {
        glm::quat q = AnimationClip::sample(track.rotation, time);
        // q and -q are the same turn; add them on the same side or they cancel out.
        if (e.rotationWeight > 0.0f && glm::dot(e.rotation, q) < 0.0f)
            q = -q;
        e.rotation = e.rotation + q * weight;
        e.rotationWeight += weight;
    }
    if (!track.scale.empty()) {
        e.scale += AnimationClip::sample(track.scale, time) * weight;
        e.scaleWeight += weight;
    }
}

void PoseBlender::apply() {
    for (auto& e : m_entries) {
        const LocalPose* rest = e.rest;
        if (e.positionWeight > 0.0f)
            e.target->setLocalPosition(
                settle(e.position, e.positionWeight, rest ? &rest->position : nullptr));
        if (e.rotationWeight > 0.0f) {
            if (rest && e.rotationWeight < 1.0f) {
                const glm::quat r =
                    glm::dot(e.rotation, rest->rotation) < 0.0f ? -rest->rotation : rest->rotation;
                e.rotation = e.rotation + r * (1.0f - e.rotationWeight);
            }
            e.target->setLocalRotation(e.rotation);  // normalised by the setter
        }
        if (e.scaleWeight > 0.0f)
            e.target->setLocalScale(settle(e.scale, e.scaleWeight, rest ? &rest->scale : nullptr));
    }
    m_entries.clear();
}

}  // namespace ww
