#pragma once

namespace ww {
class QuadrupedRig;
struct Template;
}  // namespace ww

/// The game's animals as templates: each is built once as a rig and instantiated wherever it appears (the
/// menu clearing, the sandboxes, the benchmarks, and the forests once the hunt comes).
namespace Animals {

/// The red stag: a ten-pointer with a dark mane and a pale rump.
const ww::QuadrupedRig& stagRig();
/// The stag's hierarchy with an AnimationPlayer holding its six clips, "idle" (grazing) playing from the
/// start. The root is named "Stag" and faces -Z with its hooves at its origin.
const ww::Template& stag();
/// A hind: smaller and paler than the stag, without antlers.
const ww::QuadrupedRig& hindRig();
/// The hind's hierarchy, built like the stag's; the root is named "Hind".
const ww::Template& hind();

}  // namespace Animals
