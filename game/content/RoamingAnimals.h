#pragma once

namespace ww {
struct Template;
}

/// The small animals that roam without navigation, as templates.
namespace RoamingAnimals {

/// A roe buck: a small red deer with short spiked antlers, under `RunningScript` (walking from the start)
/// with `RoamingHitPoints`: a hit it survives sends it fleeing, a second brings it down. One "flesh" hit box
/// round the body, neck and head on the root. Root named "RoeBuck", facing -Z with its hooves at its origin.
/// It keeps its height wherever it goes: place it on level ground only.
const ww::Template& roeBuck();

}  // namespace RoamingAnimals
