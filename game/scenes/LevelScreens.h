#pragma once

#include <vector>

class HUDMenuController;
class IMenuController;

namespace ww {
class Scene;
class SceneObject;
}  // namespace ww

/// The screens of a forest level under the menu root: the HUD ("HUD"), the pause screen ("Pause"), the
/// level-complete and level-failed screens ("LevelComplete", "LevelFailed") and the extra-time offer
/// ("FreeTime"), built hidden and wired to each other: the HUD's pause, the end screens its level events
/// lead to, and their home (back to `mainMenu` over the menu's clearing), restart (back to the HUD over the
/// forest built again) and next (to `levelSelection` or `mainMenu`). Every screen built is appended to
/// `screens`; returns the HUD, which the level start brings up once the forest is built.
HUDMenuController& buildLevelScreens(ww::Scene& scene, ww::SceneObject& root, IMenuController& mainMenu,
                                     IMenuController& levelSelection, std::vector<IMenuController*>& screens);
