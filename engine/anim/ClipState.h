#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace ww {

/// Playback of one clip: how far it has played, at what speed and how it wraps. Shared by the clip
/// player and the animator; it neither poses nor calls anything itself.
class ClipState {
public:
    /// [Limit: clip not null]
    explicit ClipState(std::shared_ptr<const AnimationClip> clip);

    const AnimationClip& clip() const { return *m_clip; }
    const std::shared_ptr<const AnimationClip>& sharedClip() const { return m_clip; }
    /// Playback rate; 1 plays the clip in its own length. [Limit: >= 0]
    float speed() const { return m_speed; }
    void setSpeed(float speed);
    WrapMode wrapMode() const { return m_wrapMode; }
    void setWrapMode(WrapMode mode) { m_wrapMode = mode; }

    /// Back to the start; events at time 0 fire again on the next advance.
    void rewind();
    /// Moves playback on by `dt` seconds times the speed and appends the events passed (each once per
    /// pass, events at time 0 included on the first advance after a rewind) to `fired` when given.
    void advance(float dt, std::vector<AnimationEvent>* fired);
    /// Jumps to `seconds` into the clip without firing events. [Limit: >= 0]
    void setTime(float seconds);

    /// The time within the clip at which to sample the pose, in [0, length].
    float sampleTime() const;
    /// Seconds played since the last rewind, counting every pass of a loop.
    double elapsed() const { return m_elapsed; }
    /// Passes played: 0.5 is half way through the first, 2.25 a quarter into the third.
    float normalizedTime() const { return static_cast<float>(m_elapsed / m_clip->length()); }
    /// True once a clip that plays once has reached its end.
    bool finished() const { return m_wrapMode == WrapMode::Once && m_elapsed >= m_clip->length(); }

private:
    std::shared_ptr<const AnimationClip> m_clip;
    float m_speed = 1.0f;
    WrapMode m_wrapMode;
    double m_elapsed = 0.0;
    bool m_fresh = true;  // nothing played since the last rewind
};

}  // namespace ww
