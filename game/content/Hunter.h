#pragma once

namespace ww {
struct Template;
}

/// The layers the hunter's parts live on.
namespace HunterLayers {
/// The body's capsule: the body's own headroom check and the weapons' rays skip it.
inline constexpr int Body = 8;
/// The first-person weapon models, drawn only by the weapon camera over the view.
inline constexpr int FirstPerson = 9;
}  // namespace HunterLayers

/// The hunter: the object tagged "Player" with its capsule, body (`playercontroller`), yaw
/// (`playerrotate`), two audio sources (footstep loops; one-shots) and, below it, the head with its bobbing
/// animator, the view camera with its pitch (`camerarotate`) and the weapon camera drawn over it with its
/// own field of view, holding the weapon root with its bobbing animator and the four weapons under the
/// weapon selector, with the loadout that reads the player's choice. Its position is the hunter's feet.
const ww::Template& hunterTemplate();
