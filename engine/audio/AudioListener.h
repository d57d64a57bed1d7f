#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace ww {

/// The ears of the scene, usually on the main camera: 3D sources are panned and attenuated as heard from
/// its object's position and facing. With several enabled, the one enabled last listens; with none, 3D
/// sources are heard from the world origin facing -Z.
class AudioListener : public Component {
public:
    ~AudioListener() override;

    /// The listening one, or null.
    static AudioListener* active();

    void onEnable() override;
    void onDisable() override;

private:
    static std::vector<AudioListener*>& enabledListeners();
};

}  // namespace ww
