#include "engine/anim/PoseBlender.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Transform.h"

namespace ww {

PoseBlender::Entry& PoseBlender::entry(Transform& target) {
    // A rig has tens of parts at most, so a linear search beats hashing here.
    for (auto& e : m_entries)
        if (e.target == &target)
            return e;
    m_entries.push_back(Entry{&target});
    return m_entries.back();
}

void PoseBlender::add(Transform& target, const AnimationTrack& track, float time, float weight) {
    if (weight <= 0.0f)
        return;
    Entry& e = entry(target);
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
    for (const auto& e : m_entries) {
        if (e.positionWeight > 0.0f)
            e.target->setLocalPosition(e.position / e.positionWeight);
        if (e.rotationWeight > 0.0f)
            e.target->setLocalRotation(e.rotation);  // normalised by the setter
        if (e.scaleWeight > 0.0f)
            e.target->setLocalScale(e.scale / e.scaleWeight);
    }
    m_entries.clear();
}

}  // namespace ww
