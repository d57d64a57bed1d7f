#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace ww {
struct Template;
}

/// A thrown grenade: a rigid body that bounces about until its fuse burns down, then explodes: a flash and
/// smoke (the `blast` template), a bang, rigid bodies within `radius` thrown away from it, and "Damage" to
/// every object within `radius` (the hunter too), falling off to nothing at the edge.
class Grenade : public ww::Component {
public:
    /// Seconds from the throw to the blast.
    float fuse = 3.0f;
    /// Metres the blast reaches.
    float radius = 6.0f;
    /// Hit points taken at the centre.
    float damage = 100.0f;
    /// Strength of the push on rigid bodies (velocity change at the centre, m/s).
    float force = 12.0f;
    /// The flash and smoke left where it went off, and the bang.
    const ww::Template* blast = nullptr;
    ww::AudioClipPtr bang;

    /// Explodes now.
    void Explode();

    const ww::OperationTable* operations() const override;
    void onStart() override;
};
