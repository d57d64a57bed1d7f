#pragma once

namespace ww {
class SceneObject;
}
class raycastfire;
class weaponselector;

/// Gives the hunter's weapons the companions they call for a grenade and a knife swipe, under the weapon
/// root `root`, inactive until called: the left arm that swings a grenade over (`GrenadeThrow`, throwing the
/// shop's grenades along the view) and the right hand that slashes a hunting knife across the view
/// (`KnifeMelee`, its blow leaving `firer`'s marks). Every weapon of `selector` is wired to both.
void equipCompanions(ww::SceneObject& root, ww::SceneObject& player, weaponselector& selector,
                     raycastfire& firer);
