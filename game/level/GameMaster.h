#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/content/LevelLayout.h"

namespace ww {
class Routine;
struct Template;
}  // namespace ww
class HUDMenuController;
class playercontroller;

/// The level master of a hunting level: it puts the hunter at the level's start point, spawns the level's
/// huntable and protected animals, runs the level's clock and decides once each whether the level is
/// completed (no "Animal" left with time left), failed (the hunter's hit points below 1, or a protected
/// animal killed) or out of time (the extra-time offer). The HUD hears of each decision through its level
/// events and shows the time and the animals left in its labels. The level master also owns the fire, zoom
/// and reload flags the HUD's buttons set and the weapons read.
///
/// Points are in the scene's world: a layout's points on the forest's ground (`useLayouts`).
class GameMaster : public ww::Component {
public:
    /// Held fire button. Cleared at every level start.
    static bool isFiring;
    /// Zoom, toggled by the zoom button; the bow aims and the spinning-barrel gun spins up while it is set.
    static bool isZooming;
    /// Held reload button.
    static bool isReloading;

    // Set by the scene.
    /// The hunter's start point for each level index.
    std::vector<LevelPoint> playerPositions;
    /// The hunter, moved to its start point when the level master is created.
    ww::Ref<ww::SceneObject> player;
    /// Where the huntable and the protected animals are placed, one per huntable animal (or more).
    std::vector<LevelPoint> spawnPoints;
    std::vector<LevelPoint> innocentPoints;
    /// The patrol points of the level's animals.
    std::vector<glm::vec3> wayPoints;
    /// Huntable animal templates (only the first is used) and protected ones (the first two are used).
    std::vector<const ww::Template*> animals;
    std::vector<const ww::Template*> innocentanimals;
    /// Huntable animals and time limit in seconds, by level index.
    std::vector<int> LevelAnimals{LevelLayout::kLevelAnimals.begin(), LevelLayout::kLevelAnimals.end()};
    std::vector<int> GameTimeArray{LevelLayout::kGameTimeArray.begin(), LevelLayout::kGameTimeArray.end()};

    // Run-time state.
    int totalAnimals = 0;
    /// Huntable animals alive, recounted every frame, and the objects counted.
    int currentAnimals = 0;
    std::vector<ww::Ref<ww::SceneObject>> CurrentAnimals;
    /// The level's time limit and the time left, seconds; the time left never goes below 0.
    float totalGameTime = 0.0f;
    float currentGameTime = 0.0f;
    /// The time left as whole minutes and remaining whole seconds.
    int mints = 0;
    int sec = 0;
    /// Template indices drawn for the last spawn.
    int currentAnimalIndex = 0;
    int currentInnocentAnimalIndex = 0;
    ww::Ref<HUDMenuController> hudmenuController;
    ww::Ref<playercontroller> _playercontroller;
    /// One-shot guards, 1 armed and 2 spent. The extra-time reward re-arms `watchVideoAb`.
    int watchVideoAb = 1;
    int levelfailAb = 1;
    int levelcompleteAb = 1;
    /// Set when a protected animal dies; fails the level.
    bool isGAmeOver = false;

    /// Fills the start points of the ten levels of `forest` (1-3), the current level's spawn, protected and
    /// way points, and the animal and time tables from the forest's layout files, each point lifted onto the
    /// ground by `groundHeight(x, z)`. A layout that cannot be loaded is logged and its level keeps the
    /// built-in tables and a start at the origin.
    void useLayouts(int forest, const std::function<float(float x, float z)>& groundHeight);

    void FirePressed();
    void FireReleased();
    void ZoomPressed();
    void ZoomUnpressed();
    void ReloadingPRessed();
    void ReloadingUnpressed();
    /// Re-arms the achievement report; a delayed call.
    void ResetAB();

    const ww::OperationTable* operations() const override;
    /// Puts the hunter at the current level's start point.
    void onCreate() override;
    /// Spawns the level and starts the clock.
    void onStart() override;
    /// Counts, ticks the clock, decides, updates the HUD's labels, reports achievements.
    void onUpdate() override;

private:
    void spawnAnimals();
    void decide();
    void showLabels();
    void reportAchievements();
    ww::Routine showBannerSoon();

    /// 1 while an achievement may be reported; 2 until `ResetAB`.
    int ab = 1;
};
