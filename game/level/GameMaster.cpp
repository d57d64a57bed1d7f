// The level master's frame: count the huntable animals left, tick the clock in scaled time, then decide in
// a fixed order (time-out, failure, completion; the first that holds wins the frame), so a hunter killed
// while the extra-time offer is pending is not reported and a failure beats a completion in the same frame.
// Each decision is a one-shot guard; only the extra-time reward re-arms the time-out.

#include "game/level/GameMaster.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/core/OperationTable.h"
#include "engine/core/Random.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/core/DataCentre.h"
#include "game/menus/HUDMenuController.h"
#include "game/menus/MenuManager.h"
#include "game/player/playercontroller.h"
#include "game/services/GPGManager.h"

// Static, so the values outlive one level master; onStart clears all three so that a button held
// at the end of a level does not carry over.
bool GameMaster::isFiring = false;
bool GameMaster::isZooming = false;
bool GameMaster::isReloading = false;

namespace {

/// Hunt totals that unlock an achievement, and the achievement each one unlocks (01 to 07).
constexpr int kHuntThresholds[] = {5, 10, 25, 50, 100, 500, 1000};

// Gives null for a negative index or one past the end, so callers can pass a level index or a
// drawn template index unchecked. The pointer refers into the list and is good only until the list
// changes.
template <class T>
const T* entry(const std::vector<T>& list, int index) {
    return index >= 0 && size_t(index) < list.size() ? &list[size_t(index)] : nullptr;
}

void place(ww::SceneObject& object, const LevelPoint& point) {
    object.transform().setPosition(point.position);
    object.transform().setEulerAngles({0.0f, point.yaw, 0.0f});
}

// A null template places nothing and gives null back, which lets spawnAnimals pass a missing list
// entry straight through.
ww::SceneObject* spawn(const ww::Template* tmpl, const LevelPoint& point) {
    if (!tmpl)
        return nullptr;
    ww::SceneObject& object = ww::instantiate(*tmpl, point.position);
    object.transform().setEulerAngles({0.0f, point.yaw, 0.0f});
    return &object;
}

}  // namespace

// Needs DataCentre::CurrentLevel set, since it picks whose points are kept. Call it before
// onCreate, which reads the start points, and before onStart, which reads the tables and spawn
// points. LevelAnimals and GameTimeArray are written by index without growing, so each must
// already hold kLevelsPerForest entries.
void GameMaster::useLayouts(int forest, const std::function<float(float x, float z)>& groundHeight) {
    auto lifted = [&groundHeight](LevelPoint p) {
        p.position.y += groundHeight(p.position.x, p.position.z);
        return p;
    };
    playerPositions.assign(LevelLayout::kLevelsPerForest, LevelPoint{});
    for (int index = 0; index < LevelLayout::kLevelsPerForest; ++index) {
        // The origin, lifted onto the ground, is stored first so that a failed load, which skips
        // the rest of the pass, still leaves a usable start. Files number levels from 1: index 0
        // loads level 1.
        playerPositions[size_t(index)] = lifted({});
        const LoadedLevelLayout loaded = LevelLayout::load(forest, index + 1);
        if (!loaded.layout) {
            ww::Log::error("GameMaster: {}; the level keeps the built-in tables", loaded.error);
            continue;
        }
        const LevelLayout& layout = *loaded.layout;
        playerPositions[size_t(index)] = lifted(layout.start);
        LevelAnimals[size_t(index)] = layout.animals;
        GameTimeArray[size_t(index)] = layout.timeLimit;
        // Start, animal count and time limit are kept for each loaded level, but spawn, protected
        // and way points only for the one being played.
        if (index != DataCentre::CurrentLevel)
            continue;
        spawnPoints.clear();
        innocentPoints.clear();
        wayPoints.clear();
        for (const LevelPoint& p : layout.spawnPoints)
            spawnPoints.push_back(lifted(p));
        for (const LevelPoint& p : layout.innocentPoints)
            innocentPoints.push_back(lifted(p));
        // A way point has no facing, so it borrows a LevelPoint with yaw 0 to go through the same
        // lift.
        for (const glm::vec3& w : layout.wayPoints)
            wayPoints.push_back(lifted({w, 0.0f}).position);
    }
}

const ww::OperationTable* GameMaster::operations() const {
    // Built once and shared by all instances. The delayed call in reportAchievements finds ResetAB
    // by this name, so the two strings must stay the same.
    static const ww::OperationTable table = ww::OperationTable(Component::operations())
                                                .add("ResetAB", &GameMaster::ResetAB)
                                                .add("FirePressed", &GameMaster::FirePressed)
                                                .add("FireReleased", &GameMaster::FireReleased)
                                                .add("ZoomPressed", &GameMaster::ZoomPressed)
                                                .add("ZoomUnpressed", &GameMaster::ZoomUnpressed)
                                                .add("ReloadingPRessed", &GameMaster::ReloadingPRessed)
                                                .add("ReloadingUnpressed", &GameMaster::ReloadingUnpressed);
    return &table;
}

void GameMaster::FirePressed() {
    isFiring = true;
}
void GameMaster::FireReleased() {
    isFiring = false;
}
void GameMaster::ZoomPressed() {
    isZooming = !isZooming;
}
void GameMaster::ZoomUnpressed() {
    isZooming = false;
}
void GameMaster::ReloadingPRessed() {
    isReloading = true;
}
void GameMaster::ReloadingUnpressed() {
    isReloading = false;
}
void GameMaster::ResetAB() {
    ab = 1;
}

void GameMaster::onCreate() {
    // With no hunter set or no start point for the level index, the hunter stays where the scene
    // put him.
    const LevelPoint* start = entry(playerPositions, DataCentre::CurrentLevel);
    if (player && start)
        place(*player, *start);
}

void GameMaster::onStart() {
    if (!_playercontroller)
        _playercontroller = ww::findObjectOfType<playercontroller>();
    // Loaded first because the forest and level read below come from DataCentre.
    DataCentre::Load();
    const int env = DataCentre::EnvID;
    if (env >= 1 && env <= 3) {
        if (env == 1)
            ww::Log::info("currrrrrr {}", DataCentre::CurrentLevel);
        const int* animalCount = entry(LevelAnimals, DataCentre::CurrentLevel);
        const int* seconds = entry(GameTimeArray, DataCentre::CurrentLevel);
        // A level index outside a table gives no animals or no time instead of a bad read.
        totalAnimals = animalCount ? *animalCount : 0;
        totalGameTime = currentGameTime = seconds ? float(*seconds) : 0.0f;
        spawnAnimals();
    }
    if (!hudmenuController)
        hudmenuController = ww::findObjectOfType<HUDMenuController>(true);
    ww::Engine::current().time().setTimeScale(1.0f);
    isFiring = isZooming = isReloading = false;
    watchVideoAb = levelcompleteAb = levelfailAb = 1;
    startRoutine(showBannerSoon());
    if (MenuManager* menus = MenuManager::Instance())
        menus->SwitchMenuDelay = 3.0f;
}

void GameMaster::spawnAnimals() {
    if (totalAnimals < 1)
        return;
    // Each pass uses one point from both lists, so the shorter list sets the limit: 5 animals with
    // 4 spawn points and 6 protected points give 4 passes.
    const int points = int(std::min(spawnPoints.size(), innocentPoints.size()));
    if (points < totalAnimals)
        ww::Log::error(
            "GameMaster: {} animals but only {} spawn and protected-animal point pairs; spawning {}",
            totalAnimals, points, points);
    for (int i = 0; i < std::min(totalAnimals, points); ++i) {
        currentAnimalIndex = ww::Random::range(0, 1);
        currentInnocentAnimalIndex = ww::Random::range(0, 2);
        // An empty or short template list yields null here, and spawn then skips that animal while
        // the other of the pair is still placed.
        const auto* huntable = entry(animals, currentAnimalIndex);
        const auto* innocent = entry(innocentanimals, currentInnocentAnimalIndex);
        spawn(huntable ? *huntable : nullptr, spawnPoints[size_t(i)]);
        spawn(innocent ? *innocent : nullptr, innocentPoints[size_t(i)]);
    }
}

ww::Routine GameMaster::showBannerSoon() {
    if (DataCentre::noAds)
        co_return;
    // Counts real seconds, so a changed time scale does not delay the banner.
    co_await ww::waitRealtime(4.0f);
    AdManager::ScreenShown(AdScreen::Level);
    ww::Log::info("Banner Shown");
}

void GameMaster::onUpdate() {
    // Looked up again each frame until found, which covers objects that appear after onStart.
    if (!_playercontroller)
        _playercontroller = ww::findObjectOfType<playercontroller>();
    if (!hudmenuController)
        hudmenuController = ww::findObjectOfType<HUDMenuController>(true);
    const std::vector<ww::SceneObject*> found = ww::findAllWithTag("Animal");
    CurrentAnimals.assign(found.begin(), found.end());
    currentAnimals = int(found.size());
    const float dt = ww::Engine::current().time().deltaTime();
    currentGameTime = std::max(currentGameTime - dt, 0.0f);
    // 125.7 seconds left gives 2 minutes and, from the remaining 5.7, 5 seconds, shown as 02:05.
    mints = int(std::floor(currentGameTime / 60.0f));
    sec = int(std::floor(currentGameTime - float(mints) * 60.0f));
    // Runs after the count and the clock so that it judges this frame's values, not the last
    // frame's.
    decide();
    showLabels();
    reportAchievements();
}

void GameMaster::decide() {
    HUDMenuController* hud = hudmenuController.get();
    // Applies only while animals remain: if the last one is gone with 0.2 seconds left, this is
    // skipped and the level can still complete.
    if (currentAnimals > 0 && currentGameTime < 0.3f) {
        if (watchVideoAb == 1) {
            watchVideoAb = 2;
            ww::Log::info("Time Video Panel");
            if (hud)
                hud->OnFreeTimeWatchVideo();
        }
        // Returns even when the offer was already made, so failure and completion stay blocked
        // until the clock is raised or no animals remain.
        return;
    }
    // Health is fractional, so 0.5 already counts as dead; a missing controller counts as unhurt.
    const bool hurt = _playercontroller && _playercontroller->hitpoints < 1.0f;
    if (hurt || isGAmeOver) {
        if (levelfailAb == 1) {
            levelfailAb = 2;
            if (hud)
                hud->OnLevelFailed();
        }
        return;
    }
    // Time must be left as well, so a level that got neither animals nor time does not complete on
    // its first frame.
    if (currentAnimals == 0 && currentGameTime > 0.0f && levelcompleteAb == 1) {
        levelcompleteAb = 2;
        ww::Log::info("level complete panel");
        if (hud)
            hud->OnLevelComplete();
    }
}

void GameMaster::showLabels() {
    HUDMenuController* hud = hudmenuController.get();
    if (!hud)
        return;
    if (hud->TimeLabel)
        hud->TimeLabel->setText(fmt::format("{:02}:{:02}", mints, sec));
    if (hud->BeastsLabel)
        hud->BeastsLabel->setText(fmt::format("{} / {}", currentAnimals, totalAnimals));
}

// Matches the total exactly, not from the threshold upwards: 25 sits at index 2 and unlocks
// achievement 3, while 26 unlocks nothing.
void GameMaster::reportAchievements() {
    const int* hit =
        std::find(std::begin(kHuntThresholds), std::end(kHuntThresholds), DataCentre::BirdHunted);
    if (hit == std::end(kHuntThresholds) || ab != 1)
        return;
    // Spent before the report, so a total resting on a threshold is reported about once a second,
    // when ResetAB re-arms it, rather than every frame.
    ab = 2;
    if (GPGManager* services = GPGManager::Instance())
        services->UnlockAchievment(int(hit - std::begin(kHuntThresholds)) + 1);
    invoke("ResetAB", 1.0f);
}
