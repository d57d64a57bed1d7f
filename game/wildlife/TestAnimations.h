#pragma once

#include <string>

#include "engine/core/Component.h"

/// Keeps one clip of the named-clip animation player on its object playing, fading back to it over 0.5 s
/// whenever something else took over.
class TestAnimations : public ww::Component {
public:
    /// The clip to keep playing.
    std::string animName;

    void onUpdate() override;
};
