#pragma once

namespace ww {
class SceneObject;
}

/// Gathers the still, plainly lit parts drawn under `root` (its own renderer and its descendants') into one
/// mesh drawn by a renderer on `root`, so a prop built of dozens of boxes is one draw in each pass instead
/// of one per part. Parts under `moving` (a vane that turns), unlit, see-through, two-sided or textured
/// ones are left as they are. Colliders, tags and the objects themselves stay: only the drawing moves.
/// Call once the prop is built and its parts placed; it may be moved as a whole afterwards.
void mergeDrawnParts(ww::SceneObject& root, const ww::SceneObject* moving = nullptr);
