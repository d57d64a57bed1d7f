#pragma once

namespace ww {
struct Template;
}

/// Stand-ins for the level's animals until their patrolling templates come: they stand and graze and carry
/// the game's hit-point components, so they can be shot, counted, hunted and can fail a level. Everything
/// about them is in this file pair, to be removed in one go.
namespace StandInAnimals {

/// A stag tagged "Animal" with a `DamageManager` (100 hit points) and a body box the weapons hit.
const ww::Template& huntable();
/// A hind tagged "InnocentAnimal" with an `InnocentDamageManager`, likewise.
const ww::Template& protectedAnimal();

}  // namespace StandInAnimals
