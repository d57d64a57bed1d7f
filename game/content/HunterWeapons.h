#pragma once

namespace ww {
class Scene;
class SceneObject;
}  // namespace ww

/// Gives the hunter built by the hunter template its four first-person weapons, in slot order under the
/// weapon root (a recurve bow with a nocked arrow, a crossbow with its prod and bolt, a compact machine gun
/// with a visible magazine, a six-barrel spinning gun), each with its clips, sounds and figures from the
/// weapon catalogue; the selector that switches them; the view's hit-scan firer with an impact per surface;
/// and the loadout components that read the player's choice. Every weapon starts inactive: the selector
/// takes out the current one.
void equipHunter(ww::Scene& scene, ww::SceneObject& player);

/// The collision layer of arrows in flight and ejected shells: they hit the world but not the hunter's
/// own capsule, and bullets pass through them.
inline constexpr int kDebrisLayer = 10;
