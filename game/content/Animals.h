#pragma once

#include <vector>

namespace ww {
class QuadrupedRig;
struct Template;
}  // namespace ww

/// Collision layers of the animals.
namespace AnimalLayers {
/// The hit boxes tagged "flesh" on an animal's parts: the bullets and arrows hit them, the sight rays of the
/// animals do not.
inline constexpr int Flesh = 11;
/// The huntable animals' sight spheres: they touch only the hunter's capsule.
inline constexpr int Sight = 12;
}  // namespace AnimalLayers

/// The game's animals as templates: each is built once as a rig and instantiated wherever it appears (the
/// menu clearing, the sandboxes, the benchmarks, and the forests).
namespace Animals {

/// The red stag: a ten-pointer with a dark mane and a pale rump.
const ww::QuadrupedRig& stagRig();
/// The stag's hierarchy with an AnimationPlayer holding its seven clips, "idle" (grazing) playing from the
/// start. The root is named "Stag" and faces -Z with its hooves at its origin. A model only: it does not
/// move by itself.
const ww::Template& stag();
/// A hind: smaller and paler than the stag, without antlers.
const ww::QuadrupedRig& hindRig();
/// The hind's hierarchy, built like the stag's; the root is named "Hind".
const ww::Template& hind();

/// The huntable animals of the hunt, one per forest: tagged "Animal", with hit points (`DamageManager`),
/// the patrol and attack behaviour (`SoldierAI`) and its sight sphere, an agent, a controller playing
/// grazing, a walk kept in step with the agent and a lunge, hit boxes tagged "flesh" on body, neck and head,
/// and a dead body that falls, is thrown by the death push and goes after a while.
/// The red stag of Pinewood Dawn.
const ww::Template& redStag();
/// The bull elk of Birch Hollow: bigger and paler than the stag, with wide six-point antlers.
const ww::Template& bullElk();
/// The grey wolf of Duskmire.
const ww::Template& greyWolf();

/// The protected animals, tagged "InnocentAnimal", with `InnocentDamageManager` and `InnocentAI` and the
/// same body, gait and dead body as the huntable ones: a doe and a fawn (Pinewood Dawn, Duskmire), a cow
/// elk and a calf (Birch Hollow). Without antlers, so a hunter has to look before he fires.
const ww::Template& doe();
const ww::Template& fawn();
const ww::Template& cowElk();
const ww::Template& calf();

/// The hostile boar (`creeper`): dark and bristly, low on its legs, with a flat snout and tusks. It wanders
/// round where it is placed, charges a hunter it sees and strikes him for 50 hit points at the thrust of
/// its lunge. Hit boxes tagged "flesh" on body, neck and head; its dead body falls and goes after a while.
/// Not tagged: it counts for nothing.
const ww::Template& boar();
/// The boar's dead body, which `boar()` leaves where it dies: it folds into its death pose, is thrown by the
/// death push, settles and goes after a while.
const ww::Template& boarBody();

/// The level master's huntable templates in forest `forest` (1-3): one entry. Empty for another forest.
std::vector<const ww::Template*> huntableIn(int forest);
/// The level master's two protected templates in forest `forest` (1-3). Empty for another forest.
std::vector<const ww::Template*> protectedIn(int forest);

}  // namespace Animals
