/*
 * Makes the fill decisions, keeps the timed actions and starts the full-screen ads of the two
 * sandbox networks. after() queues an action with a due time and a token, and tick() runs it once
 * it is due if the token still lives. showFullScreen() settles the outcome first, then either
 * queues a Failed ending or hands the show to the stage. The sandbox and the stage point at each
 * other: stage() sets both links, and the destructor clears the stage's.
 */
#include "engine/sdk/AdSandbox.h"

#include <algorithm>
#include <cassert>

#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/AdSandboxStage.h"
#include "engine/sdk/SandboxPrimaryAdNetwork.h"
#include "engine/sdk/SandboxVideoAdNetwork.h"

namespace ww {

AdSandbox::AdSandbox(Engine& engine, AdSandboxSettings settings, std::vector<HouseAd> houseAds)
    : m_engine(engine),
      m_settings(std::move(settings)),
      m_houseAds(std::move(houseAds)),
      m_random(engine.options().seed) {
    // nextHouseAd() indexes the list and divides by its size, so it must hold at least one ad.
    if (m_houseAds.empty()) {
        HouseAd plain;
        plain.headline = "YOUR GAME HERE";
        plain.body = "A house ad of the sandbox network";
        m_houseAds.push_back(std::move(plain));
    }
}

void AdSandbox::install(Engine& engine, AdSandboxSettings settings, std::vector<HouseAd> houseAds) {
    auto sandbox = std::make_shared<AdSandbox>(engine, std::move(settings), std::move(houseAds));
    engine.services().provide<PrimaryAdNetwork>(std::make_unique<SandboxPrimaryAdNetwork>(sandbox));
    engine.services().provide<VideoAdNetwork>(std::make_unique<SandboxVideoAdNetwork>(sandbox));
}

AdSandbox::~AdSandbox() {
    if (AdSandboxStage* stage = m_stage.get())
        stage->sandbox = nullptr;
}

double AdSandbox::now() const {
    // Real time: the networks load on while the game is paused or suspended behind a full-screen ad.
    return m_engine.time().realtimeSinceStartup();
}

bool AdSandbox::nextLoadFills(SandboxNetwork network) {
    FillState& fill = m_fill[int(network)];
    const AdSandboxSettings::Fill& settings =
        network == SandboxNetwork::Primary ? m_settings.primary : m_settings.video;
    // A forced answer returns before the script is touched, so the script does not advance while
    // it applies.
    if (fill.forced)
        return *fill.forced;
    if (fill.scriptStep < settings.script.size())
        return settings.script[fill.scriptStep++];
    // The draw is below 1 and the comparison strict, so a rate of 0 never fills and a rate of 1
    // does every time.
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < settings.fillRate;
}

void AdSandbox::forceFill(SandboxNetwork network, bool fills) {
    m_fill[int(network)].forced = fills;
}

SandboxVideoOutcome AdSandbox::takeVideoOutcome() {
    return std::exchange(m_nextOutcome, SandboxVideoOutcome::PlayerDecides);
}

// An empty token counts as expired, so an action queued with one never runs.
void AdSandbox::after(double seconds, std::weak_ptr<void> token, std::function<void()> action) {
    stage();  // the stage runs the due actions, so it must be there
    m_pending.push_back({now() + seconds, std::move(token), std::move(action)});
}

void AdSandbox::tick() {
    const double t = now();
    // Take the due ones out first: an action may ask for more.
    std::vector<Pending> due;
    // Actions still waiting stay in front, and both groups keep the order they were queued in. At
    // t = 5, dues of 4, 6 and 5 leave 6 pending and run 4, then 5. The small margin absorbs
    // rounding in the sum of times.
    auto split = std::stable_partition(m_pending.begin(), m_pending.end(),
                                       [t](const Pending& p) { return p.due > t + 1e-9; });
    std::move(split, m_pending.end(), std::back_inserter(due));
    m_pending.erase(split, m_pending.end());
    // The token is checked just before each call, so an action that destroys an ad object also
    // drops that object's later actions in this batch.
    for (Pending& p : due)
        if (!p.token.expired())
            p.action();
}

void AdSandbox::showFullScreen(FullScreenShow show) {
    const bool rewarded =
        show.kind == SandboxFullScreen::Rewarded || show.kind == SandboxFullScreen::RewardedVideo;
    // Taken before the checks below, so a rewarded show refused because another ad is up uses up
    // the set outcome too.
    const SandboxVideoOutcome outcome = rewarded ? takeVideoOutcome() : SandboxVideoOutcome::PlayerDecides;
    if (fullScreenShown() != SandboxFullScreen::None || outcome == SandboxVideoOutcome::Failed) {
        auto ended = std::move(show.ended);
        after(0.0, show.token, [ended] {
            if (ended)
                ended(VideoShowResult::Failed);
        });
        return;
    }
    const HouseAd& ad = nextHouseAd();
    stage().present(std::move(show), outcome, ad);
}

SandboxFullScreen AdSandbox::fullScreenShown() const {
    const AdSandboxStage* stage = m_stage.get();
    return stage ? stage->shown() : SandboxFullScreen::None;
}

const HouseAd& AdSandbox::nextHouseAd() {
    const HouseAd& ad = m_houseAds[m_nextHouseAd];
    // Wraps around: three ads give 0, 1, 2, 0.
    m_nextHouseAd = (m_nextHouseAd + 1) % m_houseAds.size();
    return ad;
}

AdSandboxStage& AdSandbox::stage() {
    if (AdSandboxStage* stage = m_stage.get())
        return *stage;
    SceneObject& object = m_engine.scenes().activeScene().createObject("AdSandbox");
    m_engine.scenes().keepAcrossScenes(object);
    AdSandboxStage& stage = object.addComponent<AdSandboxStage>();
    stage.sandbox = this;
    m_stage = Ref<AdSandboxStage>(&stage);
    return stage;
}

}  // namespace ww
