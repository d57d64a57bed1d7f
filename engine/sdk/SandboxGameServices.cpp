/*
 * Plays a social platform on the local machine. Reports are checked against the catalogue and
 * applied at once to an in-memory record, which is then written to disk whole. Results go back
 * through a queue of delayed calls, and the overlay's per-frame callback counts that queue down,
 * so queueing a call also makes sure the overlay exists. Sign-in comes first: until it succeeds,
 * reports are refused and the views stay closed.
 */
#include "engine/sdk/SandboxGameServices.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/GameServicesOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"

namespace ww {
namespace {

// An unreadable file and an unparsable one end the same way, in an empty catalogue. Sign-in still
// works with it, but every report is refused because no id is known.
GameServicesCatalogue shippedCatalogue() {
    const std::string path = FileSystem::join(Paths::assetsDir(), SandboxGameServices::kCatalogueFile);
    const auto text = FileSystem::readText(path);
    if (auto catalogue = text ? GameServicesCatalogue::fromText(*text) : std::nullopt)
        return *catalogue;
    Log::warning(
        "GameServices: {} is missing or not a version-{} catalogue; the sandbox knows no leaderboard "
        "or achievement",
        path, GameServicesCatalogue::kVersion);
    return {};
}

// A file that does not exist is an ordinary first run and gives an empty record without a warning.
// One that exists but cannot be used is warned about, and the next save() writes the new record
// over it.
GameServicesRecord storedRecord(const std::string& path) {
    if (!FileSystem::exists(path))
        return {};
    const auto text = FileSystem::readText(path);
    if (auto record = text ? GameServicesRecord::fromText(*text) : std::nullopt)
        return *record;
    Log::warning("GameServices: {} cannot be read as a version-{} record; starting a new one", path,
                 GameServicesRecord::kVersion);
    return {};
}

}  // namespace

// The record is loaded from the member m_recordPath, since the parameter has been moved from by
// then. This relies on m_recordPath being declared before m_record in the class.
SandboxGameServices::SandboxGameServices(Engine& engine, GameServicesCatalogue catalogue,
                                         std::string recordPath)
    : m_engine(engine),
      m_catalogue(std::move(catalogue)),
      m_recordPath(std::move(recordPath)),
      m_record(storedRecord(m_recordPath)) {}

SandboxGameServices::SandboxGameServices(Engine& engine)
    : SandboxGameServices(engine, shippedCatalogue(),
                          FileSystem::join(Paths::persistentDataDir(), kFileName)) {}

SandboxGameServices::~SandboxGameServices() {
    // The overlay outlives a platform that is replaced; it must not call back into this one.
    if (GameServicesOverlay* o = m_overlay.get())
        o->onFrame = nullptr;
}

GameServicesOverlay& SandboxGameServices::overlay() {
    // The overlay is built on first need and hooked to frame(). If the reference no longer yields
    // one, a new overlay is made the same way, and calls still in m_pending carry on with its
    // frames.
    if (GameServicesOverlay* o = m_overlay.get())
        return *o;
    SceneObject& root = UiBuilder::canvas(m_engine.scenes().persistentScene(), "GameServicesSandbox");
    root.getComponent<Canvas>()->sortingOrder = GameServicesOverlay::kSortingOrder;
    GameServicesOverlay& o = root.addComponent<GameServicesOverlay>();
    o.onFrame = [this](float dt) { frame(dt); };
    m_overlay = Ref<GameServicesOverlay>(o);
    return o;
}

// The delay is counted in the frames that follow, so even zero seconds means a later frame() and
// never a call from inside this one.
void SandboxGameServices::later(float seconds, std::function<void()> run) {
    overlay();  // it gives the frames that run the call
    m_pending.push_back({seconds, std::move(run)});
}

// Puts the result in the queue instead of calling back directly, so the caller's own call has
// returned before it hears the answer. An empty callback queues nothing.
void SandboxGameServices::answer(const ResultCallback& onResult, bool success) {
    if (onResult)
        later(0.0f, [onResult, success] { onResult(success); });
}

void SandboxGameServices::frame(float dt) {
    // Run what is due from a copy: a callback may ask for more, which then waits for a later frame.
    std::vector<Pending> due;
    // A sign-in queued with 0.5 s and frames of 0.2 s goes to 0.3, 0.1 and then -0.1, so it runs
    // in the third frame.
    for (Pending& p : m_pending)
        p.secondsLeft -= dt;
    // The stable form keeps due calls in the order they were requested; a plain partition could
    // deliver answers out of order.
    auto ready = std::stable_partition(m_pending.begin(), m_pending.end(),
                                       [](const Pending& p) { return p.secondsLeft <= 0.0f; });
    due.assign(std::make_move_iterator(m_pending.begin()), std::make_move_iterator(ready));
    // These entries have been moved from. They must leave the queue before the callbacks run,
    // because a callback can reach later() and grow m_pending.
    m_pending.erase(m_pending.begin(), ready);
    for (Pending& p : due)
        p.run();
}

void SandboxGameServices::activate() {
    if (m_activated)
        return;
    m_activated = true;
    Log::info("GameServices: the sandbox platform is the game's social platform");
}

// A player who is already signed in gets success without the sign-in delay, a notice or another
// save.
void SandboxGameServices::authenticate(ResultCallback onResult) {
    if (m_authenticated) {
        answer(onResult, true);
        return;
    }
    // A second request while one is under way ends with it: the first to finish signs in, the other only
    // answers.
    later(kSignInSeconds, [this, onResult] { finishSignIn(onResult); });
}

void SandboxGameServices::finishSignIn(const ResultCallback& onResult) {
    // Acceptance is read when the delay ends, so a setSignInAccepted() call made during the wait
    // still decides the outcome.
    if (!m_authenticated && m_signInAccepted) {
        // Taken before the flag is set below; read afterwards it would be true for everyone and a
        // first sign-in would be greeted as a return.
        const bool returning = m_record.signedIn;
        m_authenticated = true;
        m_record.signedIn = true;
        save();
        overlay().notice(returning ? "Welcome back" : "Signed in", m_catalogue.player);
        Log::info("GameServices: {} signed in", m_catalogue.player);
    } else if (!m_authenticated) {
        Log::info("GameServices: sign-in turned down; playing signed out");
    }
    // Called directly and not through answer(), because this already runs from frame(), well after
    // authenticate() returned.
    if (onResult)
        onResult(m_authenticated);
}

void SandboxGameServices::reportScore(int64_t score, const std::string& leaderboardId,
                                      ResultCallback onResult) {
    const bool taken = m_authenticated && m_catalogue.leaderboard(leaderboardId);
    if (!taken) {
        Log::warning("GameServices: score {} for \"{}\" refused: {}", score, leaderboardId,
                     m_authenticated ? "no such leaderboard" : "not signed in");
    } else {
        m_record.post(leaderboardId, score, WallClock::nowUnixSeconds());
        save();
    }
    // Success means the score was accepted into the record. A failed write in save() is only
    // logged and does not change the answer.
    answer(onResult, taken);
}

void SandboxGameServices::reportProgress(const std::string& achievementId, double percent,
                                         ResultCallback onResult) {
    const GameServicesCatalogue::Entry* entry =
        m_authenticated ? m_catalogue.achievement(achievementId) : nullptr;
    if (!entry) {
        Log::warning("GameServices: progress of \"{}\" refused: {}", achievementId,
                     m_authenticated ? "no such achievement" : "not signed in");
    } else {
        // The notice depends on what progress() returns, but the save does not, so progress that
        // unlocks nothing is written too.
        if (m_record.progress(achievementId, percent, WallClock::nowUnixSeconds()))
            overlay().notice("Achievement unlocked", entry->name);
        save();
    }
    answer(onResult, entry != nullptr);
}

void SandboxGameServices::showLeaderboard(const std::string& leaderboardId) {
    const GameServicesCatalogue::Entry* entry = m_catalogue.leaderboard(leaderboardId);
    if (!m_authenticated || !entry) {
        Log::warning("GameServices: leaderboard \"{}\" not shown: {}", leaderboardId,
                     m_authenticated ? "no such leaderboard" : "not signed in");
        return;
    }
    auto it = m_record.boards.find(leaderboardId);
    std::vector<GameServicesOverlay::ScoreRow> newestFirst;
    // A known leaderboard may have no board in the record and then gives no rows. Otherwise posts
    // are reversed, not sorted by score: stored as 10, 30, 20 they are listed as 20, 30, 10.
    if (it != m_record.boards.end())
        for (auto p = it->second.posts.rbegin(); p != it->second.posts.rend(); ++p)
            newestFirst.push_back({p->score, p->at});
    // Rows exist only if the board was found, so this flag also guards the use of the iterator in
    // the next call.
    const bool hasBest = !newestFirst.empty();
    overlay().showLeaderboard(entry->name, m_catalogue.player, hasBest, hasBest ? it->second.best : 0,
                              newestFirst);
}

void SandboxGameServices::showAchievements() {
    if (!m_authenticated) {
        Log::warning("GameServices: achievements not shown: not signed in");
        return;
    }
    std::vector<GameServicesOverlay::AchievementRow> rows;
    // The catalogue sets the rows and their order. An achievement without recorded progress
    // appears with default values, and a recorded id that the catalogue lacks is not listed.
    for (const GameServicesCatalogue::Entry& e : m_catalogue.achievements) {
        auto it = m_record.achievements.find(e.id);
        const GameServicesRecord::Achievement progress =
            it == m_record.achievements.end() ? GameServicesRecord::Achievement{} : it->second;
        rows.push_back({e.name, e.description, progress.percent, progress.unlockedAt});
    }
    overlay().showAchievements(m_catalogue.player, rows);
}

void SandboxGameServices::save() {
    // On failure the record in memory stays in use, and the next change tries to write all of it
    // again.
    if (WriteResult written = FileSystem::writeTextAtomic(m_recordPath, m_record.toText()); !written)
        Log::warning("GameServices: could not keep the record in {}: {}; it lives until the game ends",
                     m_recordPath, written.error);
}

}  // namespace ww
