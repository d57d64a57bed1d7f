#pragma once

#include "engine/core/Component.h"

/// Goes on a dead body, so a long level does not fill up with them: the body lies `lifetime` seconds of game
/// time, fading out over the last `fadeTime` of them (each part drawn see-through, more so each frame), and
/// is then removed.
class DeadBodyFade : public ww::Component {
public:
    /// Seconds from the body's first frame to its removal. [Limit: > 0]
    float lifetime = 40.0f;
    /// Seconds of fading at the end of `lifetime`. [Limit: 0 < fadeTime <= lifetime]
    float fadeTime = 2.5f;

    void onUpdate() override;

private:
    /// Gives every part under the body a see-through copy of its material, which the fade then thins.
    void startFading();
    void showAlpha(float alpha);

    float m_age = 0.0f;
    bool m_fading = false;
};
