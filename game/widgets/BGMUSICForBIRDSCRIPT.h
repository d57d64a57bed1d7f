#pragma once

#include "engine/core/Component.h"

/// Music that never stops: every frame its object's AudioSource is started again if it is not playing,
/// and takes the music volume DataCentre::MUSIC.
class BGMUSICForBIRDSCRIPT : public ww::Component {
public:
    void onUpdate() override;
};
