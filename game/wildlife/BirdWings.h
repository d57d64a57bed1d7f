#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class AudioSource;
}
class BirdAIScript;

/// The clatter of a ground bird's wings as it flushes: once, when its `BirdAIScript` first takes to the
/// air (its run), the flaps play from the bird.
class BirdWings : public ww::Component {
public:
    ww::Ref<BirdAIScript> bird;
    ww::Ref<ww::AudioSource> source;
    ww::AudioClipPtr flaps;

    void onUpdate() override;

private:
    bool m_flushed = false;
};
