#pragma once

#include "engine/core/Component.h"

/// Music that follows the music volume: every frame its object's AudioSource takes DataCentre::MUSIC.
class BGMUSICScript : public ww::Component {
public:
    void onUpdate() override;
};
