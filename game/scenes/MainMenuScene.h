#pragma once

namespace ww {
class Scene;
}

/// The menu scene "MainMenu" at build position 4: the persistent menu root with its screens and the
/// loading screen. The main menu screen itself is a plain placeholder for now.
void buildMainMenuScene(ww::Scene& scene);
