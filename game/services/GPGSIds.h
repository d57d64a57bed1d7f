#pragma once

/// The game-services platform's ids of this game's leaderboard and achievements, under the names the game
/// uses for them. The values are the ids the platform gave the game (the sandbox platform's catalogue in
/// assets/gameservices.json lists the same ones).
class GPGSIds {
public:
    static constexpr const char* achievement_hunt_5_deers = "wildwood.achievement.hunt_5";
    static constexpr const char* achievement_hunt_10_deers = "wildwood.achievement.hunt_10";
    static constexpr const char* achievement_hunt_25_deers = "wildwood.achievement.hunt_25";
    static constexpr const char* achievement_hunt_50_deers = "wildwood.achievement.hunt_50";
    static constexpr const char* achievement_hunt_100_deers = "wildwood.achievement.hunt_100";
    static constexpr const char* achievement_hunt_500_deers = "wildwood.achievement.hunt_500";
    static constexpr const char* achievement_hunt_1000_deers = "wildwood.achievement.hunt_1000";
    static constexpr const char* achievement_unlock_all_levels_of_forest_01 =
        "wildwood.achievement.forest_01";
    static constexpr const char* achievement_unlock_all_levels_of_forest_02 =
        "wildwood.achievement.forest_02";
    static constexpr const char* achievement_unlock_all_levels_of_forest_03 =
        "wildwood.achievement.forest_03";
    static constexpr const char* leaderboard_best_deer_hunting_score =
        "wildwood.leaderboard.best_hunting_score";
};
