#pragma once

#include "engine/core/Component.h"

/// A sound effect source that takes the effects volume DataCentre::SOUND once, when it first starts; later
/// changes of the volume do not reach it.
class SOUNDScript : public ww::Component {
public:
    void onStart() override;
};
