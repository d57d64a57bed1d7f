#pragma once

#include <string>
#include <vector>

#include "game/bot/LevelPlan.h"

/// How one level went for the autoplay hunter.
struct LevelRecord {
    /// Shots fired and shots that drew blood with one weapon.
    struct Shots {
        std::string weapon;
        int fired = 0;
        int hits = 0;
    };

    PlannedLevel level;
    bool won = false;
    /// Why it ended: "every animal down", "out of time", "the hunter was killed", "killed a protected
    /// animal", or why it was never played ("locked").
    std::string why;
    /// Seconds of game time used, and the level's limit with any extra time a video bought.
    float timeUsed = 0.0f;
    float timeLimit = 0.0f;
    float extraTime = 0.0f;
    std::vector<Shots> shots;
    /// Hit points the hunter lost.
    float damageTaken = 0.0f;
    int coinsBefore = 0;
    int coinsAfter = 0;
    /// Huntable animals the level started with and still standing at its end.
    int animals = 0;
    int animalsLeft = 0;
};

/// The balance report of an autoplay run: `balance.json` with a record per level played, and
/// `balance.html` beside it with, per forest, bar charts of the time used against the limit and of the
/// damage taken per level (lost levels in red), drawn as SVG so a browser alone shows it.
class BalanceReport {
public:
    void add(LevelRecord record);
    const std::vector<LevelRecord>& records() const { return m_records; }

    std::string json() const;
    std::string html() const;
    /// Writes both files into `dir`; false with the reason in `why` when one cannot be written.
    bool write(const std::string& dir, std::string& why) const;

private:
    std::vector<LevelRecord> m_records;
};
