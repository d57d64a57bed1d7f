#pragma once

#include <string>

#include "engine/core/Component.h"

/// A menu decoration that loops one clip of its object's AnimationPlayer for ever: it cross-fades to
/// `animationName` when it starts and again whenever that clip is not playing.
class MainMenuFox : public ww::Component {
public:
    /// The clip to loop.
    std::string animationName;
    /// Seconds of each cross-fade.
    static constexpr float kFadeSeconds = 0.3f;

    void onStart() override;
    void onUpdate() override;
};
