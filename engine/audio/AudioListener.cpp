#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace ww {

std::vector<AudioListener*>& AudioListener::enabledListeners() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

AudioListener::~AudioListener() {
    std::erase(enabledListeners(), this);
}

AudioListener* AudioListener::active() {
    auto& all = enabledListeners();
    return all.empty() ? nullptr : all.back();
}

void AudioListener::onEnable() {
    enabledListeners().push_back(this);
}

void AudioListener::onDisable() {
    std::erase(enabledListeners(), this);
}

}  // namespace ww
