#pragma once

namespace ww {
class Scene;
class SceneObject;
}  // namespace ww

/// The main menu's game-services and promotion parts under `menuObject`: the sign-in button in the top
/// bar, the sibling games' icons beside the cash badge (held back until the release date), and with
/// `--dev` the ad test panel.
void buildMainMenuServices(ww::Scene& scene, ww::SceneObject& menuObject);
