/*
 * Simulates a video ad network whose placements keep themselves stocked. Initialising starts a
 * load for each placement, a load that does not fill schedules another, and the end of a show
 * starts the next one. The ready flag links these steps: a filled load sets it and a show uses it
 * up.
 */
#include "engine/sdk/SandboxVideoAdNetwork.h"

#include "engine/platform/Log.h"

namespace ww {

SandboxVideoAdNetwork::SandboxVideoAdNetwork(std::shared_ptr<AdSandbox> sandbox)
    : m_sandbox(std::move(sandbox)) {
    // The settings fix the set of placements; any other name is never ready, and showing it ends
    // as Failed.
    for (const auto& [name, rewarded] : m_sandbox->settings().placements)
        m_placements[name].rewarded = rewarded;
}

void SandboxVideoAdNetwork::initialize(const std::string& gameId, bool testMode) {
    // A repeat would start a second chain of loads for every placement.
    if (m_initialized)
        return;
    m_initialized = true;
    Log::info("Video ads (sandbox): initialised for game {}{}", gameId, testMode ? " in test mode" : "");
    for (const auto& [name, placement] : m_placements)
        load(name, m_sandbox->settings().loadSeconds);
}

bool SandboxVideoAdNetwork::isReady(const std::string& placement) const {
    auto it = m_placements.find(placement);
    return m_initialized && it != m_placements.end() && it->second.ready;
}

void SandboxVideoAdNetwork::load(const std::string& name, double delay) {
    m_sandbox->after(delay, m_token, [this, name] {
        // Asked when the delay is over, so each retry gets a fresh decision, and retries go on
        // until one fills.
        if (m_sandbox->nextLoadFills(SandboxNetwork::Video))
            m_placements[name].ready = true;
        else
            load(name, kRetrySeconds);
    });
}

void SandboxVideoAdNetwork::show(const std::string& placement,
                                 std::function<void(VideoShowResult)> onResult) {
    if (!isReady(placement)) {
        m_sandbox->after(0.0, m_token, [onResult] {
            if (onResult)
                onResult(VideoShowResult::Failed);
        });
        return;
    }
    Placement& shown = m_placements[placement];
    // Used up before the show begins, so a second request meanwhile is answered with Failed.
    shown.ready = false;
    AdSandbox::FullScreenShow show;
    show.kind = shown.rewarded ? SandboxFullScreen::RewardedVideo : SandboxFullScreen::Video;
    show.token = m_token;
    show.ended = [this, placement, onResult](VideoShowResult result) {
        // Reloads whatever the result, even Failed, and before the game is told.
        load(placement, m_sandbox->settings().loadSeconds);
        if (onResult)
            onResult(result);
    };
    m_sandbox->showFullScreen(std::move(show));
}

void SandboxVideoAdNetwork::setMetaData(const std::string& category, const std::string& key,
                                        const std::string& value) {
    // Category "gdpr" and key "consent" are stored as "gdpr.consent"; metaData() must join them
    // the same way.
    m_metaData[category + "." + key] = value;
    Log::info("Video ads (sandbox): metadata {}.{} = {}", category, key, value);
}

std::string SandboxVideoAdNetwork::metaData(const std::string& category, const std::string& key) const {
    auto it = m_metaData.find(category + "." + key);
    return it == m_metaData.end() ? std::string() : it->second;
}

}  // namespace ww
