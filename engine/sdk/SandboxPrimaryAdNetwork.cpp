/*
 * Stands in for an ad network with banner and full-screen ad objects that share one AdSandbox. A
 * load records its request, takes its fill decision from the sandbox and schedules the outcome,
 * which reaches the game through the ad's event handlers. Banners then place a widget on the
 * sandbox's stage, while full-screen ads hand over a show description whose callbacks are turned
 * back into events. Each ad passes its own token along with the callbacks that refer to it.
 */
#include "engine/sdk/SandboxPrimaryAdNetwork.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/sdk/AdSandboxStage.h"
#include "engine/ui/UiSystem.h"

namespace ww {

namespace {

// Each calls a copy of the handler: a handler may destroy the ad object that holds it.
void fire(std::function<void()> handler) {
    if (handler)
        handler();
}
void fire(std::function<void(const std::string&)> handler, const std::string& message) {
    if (handler)
        handler(message);
}

// Keeps the wish to be visible apart from the widget, so show() before or during a load is
// remembered and takes effect when the banner fills. A new banner starts hidden.
class SandboxBanner : public BannerAd {
public:
    SandboxBanner(std::shared_ptr<AdSandbox> sandbox, AdSize size, AdPosition position)
        : m_sandbox(std::move(sandbox)), m_size(size), m_position(position) {}
    ~SandboxBanner() override { drop(); }

    void load(const AdRequest& request) override {
        m_sandbox->recordPrimaryRequest(request);
        // Decided at the request and not when the delay ends, so overlapping loads take their fill
        // decisions in the order they were asked for.
        const bool fills = m_sandbox->nextLoadFills(SandboxNetwork::Primary);
        m_sandbox->after(m_sandbox->settings().loadSeconds, m_token, [this, fills] {
            if (!fills) {
                // Returns before drop(), so a failed reload leaves the earlier banner in place.
                fire(events.failedToLoad, std::string("No fill."));
                return;
            }
            drop();
            m_widget =
                Ref<SceneObject>(&m_sandbox->stage().addBanner(m_size, m_position, m_sandbox->nextHouseAd()));
            // Visibility is settled before the event. The event comes last because its handler may
            // destroy this ad, after which no member may be touched.
            apply();
            fire(events.loaded);
        });
    }
    void show() override {
        m_wanted = true;
        apply();
    }
    void hide() override {
        m_wanted = false;
        apply();
    }
    // Reports the wish alone, and is true even while nothing has loaded; onScreen() also needs an
    // active widget.
    bool isVisible() const override { return m_wanted; }
    bool onScreen() const {
        const SceneObject* widget = m_widget.get();
        return widget && widget->activeSelf();
    }

private:
    void apply() {
        if (SceneObject* widget = m_widget.get())
            widget->setActive(m_wanted);
    }
    // The widget lives on the stage and not inside this object, so both a replacement and the
    // destructor must remove it explicitly.
    void drop() {
        if (SceneObject* widget = m_widget.get())
            destroy(*widget);
        m_widget = nullptr;
    }

    std::shared_ptr<AdSandbox> m_sandbox;
    AdSize m_size;
    AdPosition m_position;
    bool m_wanted = false;
    Ref<SceneObject> m_widget;
    std::shared_ptr<int> m_token = std::make_shared<int>(0);
};

// One successful load pays for one show; after that the ad must be loaded again.
class SandboxFullScreenAd : public FullScreenAd {
public:
    SandboxFullScreenAd(std::shared_ptr<AdSandbox> sandbox, SandboxFullScreen kind)
        : m_sandbox(std::move(sandbox)), m_kind(kind) {}

    void load(const AdRequest& request) override {
        m_sandbox->recordPrimaryRequest(request);
        const bool fills = m_sandbox->nextLoadFills(SandboxNetwork::Primary);
        m_sandbox->after(m_sandbox->settings().loadSeconds, m_token, [this, fills] {
            // Overwrites the earlier state, so a reload that fails also gives up an ad that was
            // ready. Banners differ here.
            m_loaded = fills;
            if (fills)
                fire(events.loaded);
            else
                fire(events.failedToLoad, std::string("No fill."));
        });
    }
    bool isLoaded() const override { return m_loaded; }
    void show() override {
        if (!m_loaded) {
            m_sandbox->after(0.0, m_token,
                             [this] { fire(events.failedToShow, std::string("The ad is not loaded.")); });
            return;
        }
        // Cleared before the show starts, so a second show() fails unless another load has filled,
        // and a load that finishes during the show is not wiped out by it.
        m_loaded = false;
        AdSandbox::FullScreenShow show;
        show.kind = m_kind;
        show.token = m_token;
        show.opened = [this] { fire(events.opening); };
        show.earned = [this] { fire(events.earnedReward); };
        // Skipped and Finished both count as closed; only Failed becomes failedToShow. A reward is
        // reported separately through earned.
        show.ended = [this](VideoShowResult result) {
            if (result == VideoShowResult::Failed)
                fire(events.failedToShow, std::string("The ad could not be shown."));
            else
                fire(events.closed);
        };
        m_sandbox->showFullScreen(std::move(show));
    }

private:
    std::shared_ptr<AdSandbox> m_sandbox;
    SandboxFullScreen m_kind;
    bool m_loaded = false;
    std::shared_ptr<int> m_token = std::make_shared<int>(0);
};

}  // namespace

SandboxPrimaryAdNetwork::SandboxPrimaryAdNetwork(std::shared_ptr<AdSandbox> sandbox)
    : m_sandbox(std::move(sandbox)) {}

void SandboxPrimaryAdNetwork::initialize(std::function<void()> done) {
    // The callback holds only done and not this network, so the shared sandbox serves as its
    // token.
    m_sandbox->after(0.0, m_sandbox, [done] {
        if (done)
            done();
    });
}

// The ad unit id is ignored here and in the two functions below, so all units behave alike.
std::unique_ptr<BannerAd> SandboxPrimaryAdNetwork::createBanner(const std::string&, AdSize size,
                                                                AdPosition position) {
    return std::make_unique<SandboxBanner>(m_sandbox, size, position);
}

std::unique_ptr<FullScreenAd> SandboxPrimaryAdNetwork::createInterstitial(const std::string&) {
    return std::make_unique<SandboxFullScreenAd>(m_sandbox, SandboxFullScreen::Interstitial);
}

std::unique_ptr<FullScreenAd> SandboxPrimaryAdNetwork::createRewarded(const std::string&) {
    return std::make_unique<SandboxFullScreenAd>(m_sandbox, SandboxFullScreen::Rewarded);
}

// Widths up to 467 give height 50, 468 to 727 give 60, and 728 or more give 90. A width of zero or
// less is raised to 1, with height 50.
AdSize SandboxPrimaryAdNetwork::anchoredAdaptiveSize(int widthDp) const {
    // As a phone held sideways gives it: taller bars for wider screens.
    const int height = widthDp < 468 ? 50 : widthDp < 728 ? 60 : 90;
    return {AdSize::Kind::AnchoredAdaptive, std::max(widthDp, 1), height};
}

AdScreenMetrics SandboxPrimaryAdNetwork::screenMetrics() const {
    AdScreenMetrics metrics;
    // Used with a scale of 1 when the engine has no UI system to ask.
    metrics.screenWidth = 1280;
    float uiScale = 1.0f;
    if (UiSystem* ui = UiSystem::find(m_sandbox->engine())) {
        metrics.screenWidth = int(ui->windowSize().x);
        uiScale = ui->scale();
    }
    metrics.displayScale = uiScale * AdSandboxStage::kPixelsPerDp;
    return metrics;
}

bool SandboxPrimaryAdNetwork::onScreen(const BannerAd& banner) {
    // A banner of another class gives a null pointer here, and so the answer false.
    auto* sandboxBanner = dynamic_cast<const SandboxBanner*>(&banner);
    return sandboxBanner && sandboxBanner->onScreen();
}

}  // namespace ww
