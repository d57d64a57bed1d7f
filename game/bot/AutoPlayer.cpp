// The autoplay player's round: each frame it waits while the loading screen is up or its last press is
// still settling, then acts on the one screen shown. Menu presses go through the UI's hit-testing, so a
// button the player could not press (covered, inactive, locked) cannot be pressed by the bot either.

#include "game/bot/AutoPlayer.h"

#include <fmt/format.h>
#include <cstdio>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/ui/CarouselItem.h"
#include "engine/ui/UiAutomation.h"
#include "game/bot/ShopChoice.h"
#include "game/content/Weapons.h"
#include "game/core/DataCentre.h"
#include "game/level/GameMaster.h"

using ww::Log;

namespace {

/// Real seconds the bot lets a press settle before its next one, as a person's hand would.
constexpr double kPressPause = 0.35;
/// Real seconds on one menu screen after which the run gives up as stuck.
constexpr double kStuckOnScreen = 120.0;
/// Extra-time videos the bot watches in one level at most before it skips the offer.
constexpr int kVideosPerLevel = 2;
/// The extra time one video buys, seconds.
constexpr float kExtraTime = 20.0f;

bool shown(const std::string& path) {
    const ww::SceneObject* o = ww::findObject(path);
    return o && o->activeInHierarchy();
}

}  // namespace

AutoPlayer::AutoPlayer(LevelPlan plan, bool unlockAll, uint64_t seed)
    : m_plan(std::move(plan)), m_unlockAll(unlockAll), m_seed(seed) {}

void AutoPlayer::start() {
    if (!m_unlockAll)
        return;
    DataCentre::Load();
    DataCentre::UnlockEnvironment.fill(true);
    for (int forest = 1; forest <= 3; ++forest)
        DataCentre::LevelUnlocks(forest)->fill(true);
    if (!DataCentre::Save())
        Log::warning("autoplay: the unlocked profile could not be saved; playing on with it in memory");
    Log::info("autoplay: every forest and level unlocked");
}

const PlannedLevel* AutoPlayer::current() const {
    return m_next < m_plan.levels().size() ? &m_plan.levels()[m_next] : nullptr;
}

bool AutoPlayer::press(const std::string& path) {
    std::string why;
    m_readyAt = m_now + kPressPause;
    if (ww::pressWidget(path, why)) {
        Log::info("autoplay: pressed {}", path);
        return true;
    }
    Log::info("autoplay: could not press {}: {}", path, why);
    return false;
}

void AutoPlayer::stop(std::string why) {
    m_failure = std::move(why);
    m_finished = true;
}

void AutoPlayer::step(ww::Engine& engine) {
    m_digest.addFrame();
    // Real time, as a person's hand keeps its pace while a full-screen ad holds the game's clocks still.
    m_now = engine.time().realtimeSinceStartup();
    if (m_finished)
        return;
    // A full-screen ad covers whatever screen is under it.
    std::string screen = shown("AdSandbox/FullScreen")    ? "Ad"
                         : shown("Canvas/Loading")        ? "Loading"
                         : shown("Canvas/HUD")            ? "HUD"
                         : shown("Canvas/FreeTime")       ? "FreeTime"
                         : shown("Canvas/LevelComplete")  ? "LevelComplete"
                         : shown("Canvas/LevelFailed")    ? "LevelFailed"
                         : shown("Canvas/Pause")          ? "Pause"
                         : shown("Canvas/WeaponShop")     ? "WeaponShop"
                         : shown("Canvas/LevelSelection") ? "LevelSelection"
                         : shown("Canvas/MainMenu")       ? "MainMenu"
                         : shown("Canvas/PrivacyPenal")   ? "Consent"
                                                          : "";
    if (screen != m_screen) {
        if (m_screen == "HUD")
            HuntPilot::letGo(engine.virtualInput());
        m_screen = screen;
        m_screenSince = m_now;
        m_readyAt = std::max(m_readyAt, m_now + kPressPause);
    }
    if (screen == "HUD") {
        onHud(engine);
        return;
    }
    if (!screen.empty() && screen != "Loading" && m_now - m_screenSince > kStuckOnScreen)
        return stop("stuck on the " + screen + " screen");
    if (m_now < m_readyAt || screen.empty() || screen == "Loading")
        return;
    if (screen == "Ad")
        onAd();
    else if (screen == "Consent")
        // A first run's consent panel: the bot plays for nobody, so it consents to nothing.
        press("Canvas/PrivacyPenal/Box/RejectButton");
    else if (screen == "MainMenu")
        onMainMenu();
    else if (screen == "LevelSelection")
        onLevelSelection();
    else if (screen == "WeaponShop")
        onShop();
    else if (screen == "FreeTime")
        onFreeTime();
    else if (screen == "LevelComplete" || screen == "LevelFailed")
        onLevelOver(screen == "LevelComplete");
    else if (screen == "Pause")
        press("Canvas/Pause/Box/ResumeButton");
}

void AutoPlayer::chooseCard(const std::string& cards, const std::string& name, int index, int count,
                            const std::string& then) {
    const std::string card = cards + "/" + name + std::to_string(index);
    const ww::SceneObject* o = ww::findObject(card);
    const auto* item = o ? o->getComponent<ww::CarouselItem>() : nullptr;
    if (item && item->selected()) {
        press(card + then);
        return;
    }
    // A side card's press only centres it; one off the screen is reached through its neighbours.
    int centre = 1;
    for (int i = 1; i <= count; ++i)
        if (const ww::SceneObject* c = ww::findObject(cards + "/" + name + std::to_string(i)))
            if (const auto* ci = c->getComponent<ww::CarouselItem>(); ci && ci->selected())
                centre = i;
    for (int i = index; i != centre; i += index > centre ? -1 : 1)
        if (press(cards + "/" + name + std::to_string(i) + then))
            return;
}

void AutoPlayer::onMainMenu() {
    const PlannedLevel* level = current();
    if (!level)
        return stop("");
    if (!DataCentre::UnlockEnvironment[size_t(level->forest - 1)])
        return stop(describe(*level) + " is locked: its forest is not open yet");
    chooseCard("Canvas/MainMenu/Environments", "Forest", level->forest, 3, "/PlayButton");
}

void AutoPlayer::onLevelSelection() {
    const PlannedLevel* level = current();
    if (!level)
        return stop("");
    const std::string forestPanel = "Canvas/LevelSelection/Levels0" + std::to_string(level->forest);
    if (!shown(forestPanel)) {
        press("Canvas/LevelSelection/BackButton");
        return;
    }
    if (!(*DataCentre::LevelUnlocks(level->forest))[size_t(level->level - 1)])
        return stop(describe(*level) + " is locked: the level before it was not won");
    m_shopStep = 0;
    chooseCard(forestPanel + "/Carousel", "Level", level->level, 10, "");
}

void AutoPlayer::onShop() {
    // Open each weapon tab and see whether PLAY comes up on it, then play from the better one.
    auto open = [this](ShopTab tab) {
        return press(std::string("Canvas/WeaponShop/Tabs/") + (tab == ShopTab::Primary     ? "PrimaryTab"
                                                               : tab == ShopTab::Secondary ? "SecondaryTab"
                                                                                           : "GrenadeTab"));
    };
    auto look = [](ShopTab tab) {
        return ShopOffer{tab, shown("Canvas/WeaponShop/PlayButton"), weaponHandedBy(tab)};
    };
    if (m_shopStep == 0) {
        if (open(ShopTab::Primary))
            m_shopStep = 1;
        return;
    }
    if (m_shopStep == 1) {
        m_offers[0] = look(ShopTab::Primary);
        if (open(ShopTab::Secondary))
            m_shopStep = 2;
        return;
    }
    if (m_shopStep == 2) {
        m_offers[1] = look(ShopTab::Secondary);
        const ShopOffer* choice = chooseShopTab(m_offers);
        if (!choice)
            return stop("no weapon tab of the shop has PLAY up");
        m_shopChoice = *choice;
        m_shopStep = 3;
        if (choice->tab != ShopTab::Secondary) {
            open(choice->tab);
            return;
        }
    }
    m_weapon = m_shopChoice.arms->name;
    const int coins = DataCentre::Coins;
    if (!press("Canvas/WeaponShop/PlayButton"))
        return;
    const PlannedLevel* level = current();
    ww::Random::seed(m_seed * 1000003ull + uint64_t(level->forest * 100 + level->level));
    m_record = LevelRecord{};
    m_record->level = *level;
    m_record->coinsBefore = coins;
    Log::info("autoplay: {}: into the forest with the {}", describe(*level), m_weapon);
    m_pilot.begin(m_weapon);
}

void AutoPlayer::startRecord() {
    if (const GameMaster* master = ww::findObjectOfType<GameMaster>()) {
        m_record->timeLimit = master->totalGameTime;
        m_record->animals = master->totalAnimals;
    }
}

void AutoPlayer::onHud(ww::Engine& engine) {
    if (!m_record)
        return;
    const GameMaster* master = ww::findObjectOfType<GameMaster>();
    if (!master)
        return;
    if (m_record->timeLimit <= 0.0f)
        startRecord();
    m_record->timeUsed = m_record->timeLimit + m_record->extraTime - master->currentGameTime;
    m_record->animalsLeft = master->currentAnimals;
    const std::string before = m_pilot.doing();
    m_pilot.step(engine);
    if (m_pilot.doing() != before)
        Log::info("autoplay: {} ({:.1f} s in, {} animal(s) left)", m_pilot.doing(), m_record->timeUsed,
                  m_record->animalsLeft);
    m_record->shots = {m_pilot.shots()};
    m_record->damageTaken = m_pilot.damageTaken();
}

void AutoPlayer::onAd() {
    // A video plays to its end (a rewarded one pays only then); a card, or the video's end card, is closed
    // as soon as its close button takes a press.
    if (shown("AdSandbox/FullScreen/Player"))
        return;
    press("AdSandbox/FullScreen/Close");
}

void AutoPlayer::onFreeTime() {
    if (!m_record)
        return;
    if (m_record->extraTime < kVideosPerLevel * kExtraTime && press("Canvas/FreeTime/Box/WatchButton")) {
        m_record->extraTime += kExtraTime;
        Log::info("autoplay: out of time with {} animal(s) left; watching the video for {:.0f} more seconds",
                  m_record->animalsLeft, kExtraTime);
        return;
    }
    press("Canvas/FreeTime/Box/SkipButton");
}

void AutoPlayer::onLevelOver(bool won) {
    if (m_record) {
        LevelRecord record = *m_record;
        m_record.reset();
        record.won = won;
        record.coinsAfter = DataCentre::Coins;
        if (won) {
            record.why = "every animal down";
        } else {
            const auto reason = ww::widgetText("Canvas/LevelFailed/Box/Reason");
            record.why = reason ? *reason : "failed";
        }
        Log::info("autoplay: {}: {} ({}) in {:.1f} of {:.0f} s, {} hit(s) of {} shot(s), {:.0f} damage taken",
                  describe(record.level), won ? "won" : "lost", record.why, record.timeUsed,
                  record.timeLimit + record.extraTime, record.shots.empty() ? 0 : record.shots[0].hits,
                  record.shots.empty() ? 0 : record.shots[0].fired, record.damageTaken);
        // The memory the game holds as each level ends, read here rather than from outside so it is taken
        // before the next scene starts to replace this one: the soak's figure for growth over the run.
        Log::info("autoplay: {} ended with {} KB resident", describe(record.level),
                  ww::Engine::current().device().residentMemoryKb());
        m_report.add(record);
        ++m_next;
        if (!current())
            return stop("");
    }
    press(won ? "Canvas/LevelComplete/Box/NextButton"
              : std::string(m_screen == "LevelFailed" ? "Canvas/LevelFailed" : "Canvas/LevelComplete") +
                    "/Box/HomeButton");
}

int AutoPlayer::finish() {
    int won = 0;
    for (const LevelRecord& r : m_report.records())
        won += r.won ? 1 : 0;
    const size_t planned = m_plan.levels().size();
    std::string why;
    if (!m_report.write(ww::Paths::persistentDataDir(), why))
        Log::warning("autoplay: the balance report could not be written: {}", why);
    else
        Log::info("autoplay: balance report written to {}/balance.html", ww::Paths::persistentDataDir());
    Log::info("autoplay: {}", m_digest.describe());
    std::printf("autoplay: %d of %zu planned level(s) won\n", won, planned);
    for (const LevelRecord& r : m_report.records())
        if (!r.won)
            std::printf("autoplay: %s was lost: %s\n", describe(r.level).c_str(), r.why.c_str());
    if (!m_failure.empty())
        std::printf("autoplay: %s\n", m_failure.c_str());
    else if (m_report.records().size() < planned)
        std::printf("autoplay: stopped after %zu of %zu level(s)\n", m_report.records().size(), planned);
    std::fflush(stdout);
    return won == int(planned) ? 0 : 1;
}
