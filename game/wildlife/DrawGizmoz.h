#pragma once

#include "engine/core/Component.h"

/// Marks a place in a level (a spawn point, a way point) for whoever lays the level out: a black sphere
/// of radius 3. It does nothing in the running game.
class DrawGizmoz : public ww::Component {
public:
    static constexpr float kRadius = 3.0f;
};
