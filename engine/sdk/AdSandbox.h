#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sdk/AdSandboxSettings.h"
#include "engine/sdk/HouseAd.h"
#include "engine/sdk/PrimaryAdNetwork.h"
#include "engine/sdk/VideoAdNetwork.h"

namespace ww {

class AdSandboxStage;
class Engine;

/// The ad networks the sandbox stands in for.
enum class SandboxNetwork { Primary, Video };
/// The full-screen ads the sandbox shows.
enum class SandboxFullScreen { None, Interstitial, Rewarded, Video, RewardedVideo };
/// How the next rewarded video ends. PlayerDecides: the close button comes after the skip wait, closing
/// earlier skips, watching to the end earns. Earned: no close until the end, which earns. Skipped: the close
/// button is there at once and the video ends as skipped however it ends. Failed: nothing plays.
enum class SandboxVideoOutcome { PlayerDecides, Earned, Skipped, Failed };

/// What the two sandbox networks share: the engine's real clock and seed, the fill decisions, the house
/// ads, the last request, and the overlay they draw on (`AdSandboxStage`). Loads complete after
/// `loadSeconds` of real time, so ads keep loading while the game is paused; a test steps the manual clock
/// past them.
class AdSandbox {
public:
    AdSandbox(Engine& engine, AdSandboxSettings settings, std::vector<HouseAd> houseAds);
    ~AdSandbox();
    /// Provides `engine` with both sandbox networks (`SandboxPrimaryAdNetwork`, `SandboxVideoAdNetwork`),
    /// sharing one sandbox of `settings` that shows `houseAds` in turn (a plain one when empty).
    static void install(Engine& engine, AdSandboxSettings settings, std::vector<HouseAd> houseAds);
    AdSandbox(const AdSandbox&) = delete;
    AdSandbox& operator=(const AdSandbox&) = delete;

    Engine& engine() { return m_engine; }
    const AdSandboxSettings& settings() const { return m_settings; }

    /// Whether the next load of `network` fills: a forced answer, else the next script step, else a draw
    /// at the fill rate.
    bool nextLoadFills(SandboxNetwork network);
    /// From now on every load of `network` fills (true) or fails (false), whatever the script and rate.
    void forceFill(SandboxNetwork network, bool fills);
    /// How the next rewarded video ends (then it is PlayerDecides again).
    void setNextVideoOutcome(SandboxVideoOutcome outcome) { m_nextOutcome = outcome; }
    /// Takes the outcome for a rewarded video starting now.
    SandboxVideoOutcome takeVideoOutcome();

    /// Runs `action` once `seconds` of real time have passed, in a later frame, unless `token` has expired
    /// by then (the ad object that asked is gone).
    void after(double seconds, std::weak_ptr<void> token, std::function<void()> action);
    /// Runs the actions that are due; the stage calls it every frame.
    void tick();

    /// A full-screen ad to show.
    struct FullScreenShow {
        SandboxFullScreen kind = SandboxFullScreen::None;
        /// Called when it is on the screen.
        std::function<void()> opened;
        /// Rewarded ones: called when the video was watched through, before `ended`.
        std::function<void()> earned;
        /// Called once when it is over: Finished (watched, or a still ad closed), Skipped, or Failed (it
        /// never showed).
        std::function<void(VideoShowResult)> ended;
        /// Token of the ad object; the callbacks are dropped once it expires.
        std::weak_ptr<void> token;
    };
    /// Shows `show` over the game; ends it as Failed in a later frame when another is already up or a
    /// rewarded one is to fail.
    void showFullScreen(FullScreenShow show);
    /// The full-screen ad on the screen now.
    SandboxFullScreen fullScreenShown() const;

    /// The house ads, in turn.
    const HouseAd& nextHouseAd();
    /// The overlay, made in the active scene on first use and kept across scenes.
    AdSandboxStage& stage();

    /// Keeps `request` as the primary network's last one.
    void recordPrimaryRequest(const AdRequest& request) { m_lastPrimaryRequest = request; }
    /// The primary network's last banner, interstitial or rewarded request, if any.
    const std::optional<AdRequest>& lastPrimaryRequest() const { return m_lastPrimaryRequest; }

private:
    struct Pending {
        double due;
        std::weak_ptr<void> token;
        std::function<void()> action;
    };
    struct FillState {
        size_t scriptStep = 0;
        std::optional<bool> forced;
    };
    double now() const;

    Engine& m_engine;
    AdSandboxSettings m_settings;
    std::vector<HouseAd> m_houseAds;
    size_t m_nextHouseAd = 0;
    std::mt19937_64 m_random;
    FillState m_fill[2];
    SandboxVideoOutcome m_nextOutcome = SandboxVideoOutcome::PlayerDecides;
    std::vector<Pending> m_pending;
    std::optional<AdRequest> m_lastPrimaryRequest;
    Ref<AdSandboxStage> m_stage;
};

}  // namespace ww
