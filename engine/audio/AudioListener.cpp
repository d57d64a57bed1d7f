/*
 * Keeps the enabled listeners in the engine's live registry: onEnable() adds, onDisable() removes,
 * and active() picks the last entry, or null when there is none.
 */
#include "engine/audio/AudioListener.h"

#include "engine/scene/Engine.h"

namespace ww {

AudioListener* AudioListener::active(Engine& engine) {
    const auto& enabled = all(engine);
    return enabled.empty() ? nullptr : enabled.back();
}

const std::vector<AudioListener*>& AudioListener::all(Engine& engine) {
    return engine.live().of<AudioListener>();
}

void AudioListener::onEnable() {
    Engine::of(*this).live().add(*this);
}

void AudioListener::onDisable() {
    Engine::of(*this).live().remove(*this);
}

}  // namespace ww
