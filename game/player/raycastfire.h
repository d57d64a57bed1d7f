#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace ww {
struct RaycastHit;
struct Template;
}  // namespace ww

/// The hit-scan bullet of the guns, fired from its object along its forward axis (the view's centre):
/// spreads by `inaccuracy`, pushes what it hits, sends "Damage" to the hit object and its parents, and
/// leaves the impact of the surface's tag ("concrete", "wood", "metal", "water", "glass", "flesh", ...).
class raycastfire : public ww::Component {
public:
    /// Push on a hit rigid body, newtons along the shot.
    float force = 500.0f;
    /// Hit points a bullet takes.
    float damage = 50.0f;
    /// Metres a bullet reaches.
    float range = 100.0f;
    /// Layers a bullet hits.
    uint32_t mask = 0xffffffffu;
    /// Bullets per shot.
    int projectilecount = 1;
    /// Largest sideways and upward deviation of a bullet, as a fraction of its forward direction.
    float inaccuracy = 0.02f;
    /// Impact effect per surface tag; null leaves none. "Untagged" surfaces take `impactnormal`.
    const ww::Template* impactnormal = nullptr;
    const ww::Template* impactconcrete = nullptr;
    const ww::Template* impactwood = nullptr;
    const ww::Template* impactblood = nullptr;
    const ww::Template* impactwater = nullptr;
    const ww::Template* impactmetal = nullptr;
    const ww::Template* impactglass = nullptr;
    /// The cut a knife leaves in flesh, under the blood.
    const ww::Template* impactmelee = nullptr;
    const ww::Template* impactnodecal = nullptr;

    /// Fires one bullet.
    void firebullet();
    /// What a blow leaves at `hit`: "hitvector" and blood on "flesh", the surface's mark elsewhere (as a
    /// bullet's); a knife's (`melee`) also cuts `impactmelee` into flesh.
    void impact(const ww::RaycastHit& hit, bool melee = false);
};
