#pragma once

#include <functional>

class LevelSelectionController;
class LoadingScript;
class MainMenuController;
class SettingsMenuController;

namespace ww {
class Scene;
class SceneObject;
}  // namespace ww

/// Builders of the screens under the menu root, one per screen; each returns the screen's controller with
/// its widgets set. The links between screens are wired by the menu scene.
MainMenuController& buildMainMenuScreen(ww::Scene& scene, ww::SceneObject& root);
SettingsMenuController& buildSettingsScreen(ww::Scene& scene, ww::SceneObject& root);
/// `choose` is called with the level index of a tapped card.
LevelSelectionController& buildLevelSelectionScreen(ww::Scene& scene, ww::SceneObject& root,
                                                    const std::function<void(int)>& choose);
LoadingScript& buildLoadingScreen(ww::Scene& scene, ww::SceneObject& root);
