#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LoadedLevelLayout;

/// Where something stands in a level and which way it faces.
struct LevelPoint {
    /// x and z on the forest's ground; y in metres above the ground (0 stands on it). Until the forests
    /// have their terrain, layouts keep x and z inside a 200 m square around the origin and the level puts
    /// each point at the terrain's height under it.
    glm::vec3 position{0.0f};
    /// Degrees about the up axis, as a Transform's euler y: 0 faces -Z, 90 faces -X.
    float yaw = 0.0f;
};

/// One level of a forest as its layout file describes it: the hunter's start point, where the huntable
/// and protected animals are placed, the way points they patrol, and how many animals and seconds the
/// level has. The files are `assets/levels/forestF/levelNN.json`, read through the engine's file layer:
///
///     {
///       "version": 1, "forest": 1, "level": 3,
///       "start": {"at": [x, y, z], "yaw": degrees},
///       "spawnPoints": [{"at": [x, y, z], "yaw": degrees}, ...],     one per huntable animal, or more
///       "innocentPoints": [{"at": [x, y, z], "yaw": degrees}, ...],  one per huntable animal, or more
///       "wayPoints": [[x, y, z], ...],                               at least one
///       "animals": 8,      optional: huntable animals, when not the level master's built-in count
///       "timeLimit": 240   optional: seconds, when not the level master's built-in time
///     }
struct LevelLayout {
    /// Levels in each forest.
    static constexpr int kLevelsPerForest = 10;
    /// The level master's built-in tables, by level index (level - 1): huntable animals, and the time
    /// limit in seconds (24 entries; the forests' ten levels use the first ten).
    static constexpr std::array<int, kLevelsPerForest> kLevelAnimals = {4, 6, 5, 8, 6, 7, 6, 10, 7, 10};
    static constexpr std::array<int, 24> kGameTimeArray = {60,  60,  60,  240, 120, 120, 120, 300,
                                                           150, 180, 360, 180, 180, 180, 240, 420,
                                                           240, 480, 600, 600, 660, 660, 660, 720};

    /// The forest (`EnvID`, 1-3) and level number (1-10; `CurrentLevel` + 1) the layout belongs to.
    int forest = 0;
    int level = 0;
    LevelPoint start;
    std::vector<LevelPoint> spawnPoints;
    std::vector<LevelPoint> innocentPoints;
    std::vector<glm::vec3> wayPoints;
    /// Huntable animals to spawn, and the time limit in seconds: the file's values, else the built-in
    /// tables'. There are at least `animals` spawn points and protected-animal points.
    int animals = 0;
    int timeLimit = 0;

    /// The layout file of `level` (1-10) in `forest` (1-3), relative to the assets folder.
    static std::string fileOf(int forest, int level);
    /// Reads and checks the layout of `level` in `forest` from the assets folder.
    [[nodiscard]] static LoadedLevelLayout load(int forest, int level);
    /// Checks `text` as the layout of `level` in `forest`, read from `file` (named in errors).
    [[nodiscard]] static LoadedLevelLayout parse(std::string_view text, const std::string& file, int forest,
                                                 int level);
};

/// A level layout, or why there is none.
struct LoadedLevelLayout {
    std::optional<LevelLayout> layout;
    /// Names the file, the level and the field, and says what is wrong. Empty when loaded.
    std::string error;
};
