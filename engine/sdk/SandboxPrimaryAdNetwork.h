#pragma once

#include <memory>

#include "engine/sdk/AdSandbox.h"
#include "engine/sdk/PrimaryAdNetwork.h"

namespace ww {

/// The primary ad network as it runs here: every load waits `loadSeconds` of real time, then fills or
/// fails as the sandbox decides; banners are drawn at their anchors as the game's house ads, interstitials
/// as a card with a countdown before it can be closed, rewarded ads as a short video with a progress bar.
/// Every request's extras are kept as the network's last request.
class SandboxPrimaryAdNetwork : public PrimaryAdNetwork {
public:
    explicit SandboxPrimaryAdNetwork(std::shared_ptr<AdSandbox> sandbox);

    void initialize(std::function<void()> done) override;
    std::unique_ptr<BannerAd> createBanner(const std::string& adUnitId, AdSize size,
                                           AdPosition position) override;
    std::unique_ptr<FullScreenAd> createInterstitial(const std::string& adUnitId) override;
    std::unique_ptr<FullScreenAd> createRewarded(const std::string& adUnitId) override;
    AdSize anchoredAdaptiveSize(int widthDp) const override;
    AdScreenMetrics screenMetrics() const override;

    /// Whether `banner` (a view of this network) is on the screen now: shown and loaded.
    static bool onScreen(const BannerAd& banner);
    AdSandbox& sandbox() { return *m_sandbox; }

private:
    std::shared_ptr<AdSandbox> m_sandbox;
};

}  // namespace ww
