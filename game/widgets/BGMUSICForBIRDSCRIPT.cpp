/*
 * Restarts the object's audio source whenever it has stopped and copies in the shared music volume
 * each frame.
 */
#include "game/widgets/BGMUSICForBIRDSCRIPT.h"

#include "engine/audio/AudioSource.h"
#include "game/core/DataCentre.h"

void BGMUSICForBIRDSCRIPT::onUpdate() {
    auto* source = getComponent<ww::AudioSource>();
    if (!source)
        return;
    if (!source->isPlaying())
        source->play();
    source->volume = DataCentre::MUSIC;
}
