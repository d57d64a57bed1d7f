#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace ww {

class Engine;

/// The ears of the scene, usually on the main camera: 3D sources are panned and attenuated as heard from
/// its object's position and facing. With several enabled, the one enabled last listens; with none, 3D
/// sources are heard from the world origin facing -Z.
class AudioListener : public Component {
public:
    /// The listening one of `engine`, or null.
    static AudioListener* active(Engine& engine);
    /// Every enabled listener of `engine`, in the order they were enabled.
    static const std::vector<AudioListener*>& all(Engine& engine);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace ww
