#pragma once

#include "engine/core/Component.h"

/// The smaller marker of a place in a level: a blue sphere of radius 2. It does nothing in the running
/// game.
class DrawGizmozSmall : public ww::Component {
public:
    static constexpr float kRadius = 2.0f;
};
