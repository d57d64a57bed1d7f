#pragma once

namespace ww {
struct Template;
}

/// What the hunter's weapons throw into the world, all on `kDebrisLayer`: arrows and bolts in flight, the
/// guns' spent cases and the grenade with its blast.
namespace HunterProjectiles {

/// The bow's arrow in flight (its origin at the head), pushed by `arrow`; it stays 30 s where it sticks.
const ww::Template& arrow();
/// The crossbow's shorter bolt, the same in flight.
const ww::Template& bolt();
/// A spent brass case, thrown out of a gun; gone after 4 s.
const ww::Template& shell();
/// The hand grenade: a rigid body with its fuse, damage and radius from the catalogue, and its blast (a
/// flash of fire, a shock ring of dust, smoke rising after it and the bang).
const ww::Template& grenade();

}  // namespace HunterProjectiles
