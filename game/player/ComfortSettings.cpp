#include "game/player/ComfortSettings.h"

#include "engine/scene/Engine.h"

namespace ComfortSettings {

namespace {

const ww::SettingsStore& store() {
    return ww::Engine::current().settings();
}

/// A positive scale from the store, or 1 for an absent or nonsensical one.
float scale(const char* key) {
    const float value = store().getFloat(key, 1.0f);
    return value > 0.0f && value < 10.0f ? value : 1.0f;
}

}  // namespace

float lookSensitivity() {
    return scale(kLookSensitivity);
}

bool invertLook() {
    return store().getInt(kInvertLook) == 1;
}

float fieldOfViewScale() {
    return scale(kFieldOfView);
}

bool headBob() {
    return store().getInt(kHeadBob, 1) != 0;
}

bool leftHandedTouch() {
    return store().getInt(kLeftHandedTouch) == 1;
}

}  // namespace ComfortSettings
