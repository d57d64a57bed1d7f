#pragma once

#include "engine/core/Component.h"

/// Music switched by the settings-store key "Music": every frame, 1 disables its object's AudioSource
/// (silent); anything else enables it and starts it when it is not playing.
class AudioPlaying : public ww::Component {
public:
    void onUpdate() override;
};
