#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/bot/BalanceReport.h"
#include "game/bot/HuntPilot.h"
#include "game/bot/LevelPlan.h"
#include "game/bot/RunDigest.h"
#include "game/bot/ShopChoice.h"

namespace ww {
class Engine;
}

/// The autoplay player: plays the planned levels one after another from the main menu, as a person would.
/// It presses the menus' buttons by their widget paths through the UI's hit-testing (the forest card's
/// PLAY, the level card, the shop's tabs and PLAY, NEXT, HOME, WATCH VIDEO), leaves the hunt itself to its
/// `HuntPilot`, and writes down how each level went for the balance report.
///
/// Each level starts the game's random numbers from a seed of its own, made of the run's seed, the forest
/// and the level, so a level plays alike whether it is played alone or after others (the balance of one
/// level can be measured, and tuned, on its own).
///
/// In the shop it opens both weapon tabs, sees on which PLAY comes up and plays from the one whose weapon
/// hits hardest (`chooseShopTab`).
///
/// A level the profile keeps locked is not played: the run stops there, as it stops after a level lost
/// when the next planned level is still locked.
class AutoPlayer {
public:
    /// Plays `plan` from the run's `seed`; `unlockAll` opens every forest and level first.
    AutoPlayer(LevelPlan plan, bool unlockAll, uint64_t seed);

    /// Before the first frame: unlocks every forest and level in the saved profile when asked to.
    void start();
    /// Before each frame: looks at the screen shown and acts on it.
    void step(ww::Engine& engine);
    /// Whether every planned level has been played, or the run cannot go on.
    bool finished() const { return m_finished; }
    /// Ends the run: logs what happened and the run's digest, writes the balance report into the data
    /// directory and returns the exit status (0 when every planned level was won, 1 otherwise).
    int finish();

private:
    void onMainMenu();
    void onLevelSelection();
    void onShop();
    void onHud(ww::Engine& engine);
    void onLevelOver(bool won);
    void onFreeTime();
    void onAd();
    /// Presses the card at `cards`/`name`<`index`> until its carousel centres it, then presses `then`.
    void chooseCard(const std::string& cards, const std::string& name, int index, int count,
                    const std::string& then);
    bool press(const std::string& path);
    void stop(std::string why);
    void startRecord();
    const PlannedLevel* current() const;

    LevelPlan m_plan;
    bool m_unlockAll;
    uint64_t m_seed;
    size_t m_next = 0;
    BalanceReport m_report;
    HuntPilot m_pilot;
    RunDigest m_digest;
    std::optional<LevelRecord> m_record;
    std::string m_weapon;
    int m_shopStep = 0;
    std::array<ShopOffer, 2> m_offers{};
    ShopOffer m_shopChoice{};
    double m_now = 0.0, m_readyAt = 0.0, m_screenSince = 0.0;
    std::string m_screen;
    std::string m_failure;
    bool m_finished = false;
};
