#pragma once

namespace ww {
class Scene;
class SceneSteps;
}  // namespace ww

/// "MyGameScene", the boar rush of the second level master, which the level selection's "Boar rush" button
/// starts through the main menu's `LoadLevel`: a clearing of the chosen forest where boars come out of the
/// trees in waves until the level's number (`GameMaster1`'s table) are out. Killing them all, or losing all
/// health to their blows, shows the result panel, whose HOME leads back to the main menu. Built in steps
/// behind the loading screen, the navigation mesh last.
void buildMyGameScene(ww::Scene& scene, ww::SceneSteps& steps);
