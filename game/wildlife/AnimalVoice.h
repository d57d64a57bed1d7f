#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class AudioSource;
class NavAgent;
}  // namespace ww

/// An animal's sounds while it lives: its footfalls loop while it walks, quickened with its pace, and now
/// and then it calls.
class AnimalVoice : public ww::Component {
public:
    /// The source the steps loop on, pitched with the pace, and the one the calls sound from.
    ww::Ref<ww::AudioSource> stepSource;
    ww::Ref<ww::AudioSource> voiceSource;
    ww::Ref<ww::NavAgent> agent;
    ww::AudioClipPtr call;
    /// A loop of footfalls at the pace of `walkSpeed`.
    ww::AudioClipPtr steps;
    /// Ground speed, metres per second, at which the steps loop plays at pitch 1. [Limit: > 0]
    float walkSpeed = 1.5f;
    /// Seconds between calls, drawn anew after each. [Limit: 0 < min <= max]
    float minCallInterval = 12.0f;
    float maxCallInterval = 35.0f;

    void onStart() override;
    void onUpdate() override;

private:
    float m_untilCall = 0.0f;
};
