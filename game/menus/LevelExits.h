#pragma once

class IMenuController;

/// The ways out of a forest level that the level's screens share: the main menu loaded, the forest loaded
/// again, and a screen brought up once the scene being loaded has been built.
namespace LevelExits {

/// Home: the ordinary loading panel, the menu scene loaded by name behind the loading screen, and from then
/// on the 4 s switch delay of a player back from a level. Does nothing without a menu root.
void loadMainMenu();
/// Restart: the ordinary loading panel and forest `EnvID` (1-3) loaded again by its build position; for any
/// other `EnvID` nothing is loaded.
void reloadForest();
/// Makes `screen` the top of the menu stack and shows it once a scene loaded from this frame on is the
/// active one at `buildIndex` and fully built (the loading screen covers the build). The wait is a routine
/// of the menu root, which outlives the scene change. Does nothing without a menu root.
void showOnceBuilt(IMenuController& screen, int buildIndex);

}  // namespace LevelExits
