#pragma once

#include <string>

/// The scenes the game loads by name and the build positions its code relies on, in one place.
/// `registerGameScenes` registers every scene in this order and asserts that the positions hold.
namespace SceneNames {

inline constexpr const char* Consent = "Consent";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* Boot = "Boot";
/// The second level master's scene, started by the main menu's level buttons.
inline constexpr const char* MyGameScene = "MyGameScene";
inline constexpr const char* Gallery = "Gallery";
inline constexpr const char* PhysicsSandbox = "PhysicsSandbox";
inline constexpr const char* HunterRange = "HunterRange";

/// The number of forests, and so of forest scenes.
inline constexpr int kForests = 3;
/// The scene of forest `envId` (1 to kForests): "ForestEnv01" to "ForestEnv03". [Limit: 1 to kForests]
std::string forest(int envId);

/// Where the game starts.
inline constexpr int kConsentIndex = 0;
/// Forest `envId` sits at build position `envId`, so a restart can reload the forest by `EnvID`.
inline constexpr int forestIndex(int envId) {
    return envId;
}
/// The menu scene, whose canvas is drawn in its camera's plane.
inline constexpr int kMainMenuIndex = 4;
inline constexpr int kBootIndex = 5;
/// The first position after the fixed ones; later scenes follow in the order they are registered.
inline constexpr int kFirstFreeIndex = 6;

}  // namespace SceneNames
