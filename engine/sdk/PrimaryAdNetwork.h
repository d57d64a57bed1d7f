#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ww {

/// Where a banner sits on the screen: the primary network's seven anchors, by their values.
enum class AdPosition : int {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

/// A banner's size in density-independent pixels (dp): one of the network's five fixed sizes or an anchored
/// adaptive one made for a width by `PrimaryAdNetwork::anchoredAdaptiveSize`.
struct AdSize {
    enum class Kind { Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner, AnchoredAdaptive };
    Kind kind = Kind::Banner;
    /// Width in dp; 0 means the full width of the screen (the smart banner).
    int width = 320;
    /// Height in dp.
    int height = 50;

    /// 320 x 50.
    static AdSize banner() { return {Kind::Banner, 320, 50}; }
    /// 300 x 250.
    static AdSize mediumRectangle() { return {Kind::MediumRectangle, 300, 250}; }
    /// 468 x 60, the full banner.
    static AdSize iabBanner() { return {Kind::IABBanner, 468, 60}; }
    /// 728 x 90.
    static AdSize leaderboard() { return {Kind::Leaderboard, 728, 90}; }
    /// The screen's full width, 50 high.
    static AdSize smartBanner() { return {Kind::SmartBanner, 0, 50}; }
};

/// The extras one ad request carries, as key-value texts in the order they were added.
struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;

    /// Adds (or replaces) the extra `key`.
    AdRequest& addExtra(std::string_view key, std::string_view value) {
        for (auto& [k, v] : extras)
            if (k == key) {
                v = value;
                return *this;
            }
        extras.emplace_back(key, value);
        return *this;
    }
    /// The value of the extra `key`, or nothing when the request does not carry it.
    std::optional<std::string> extra(std::string_view key) const {
        for (const auto& [k, v] : extras)
            if (k == key)
                return v;
        return std::nullopt;
    }
};

/// What an ad object reports; each handler may be left empty. A network delivers every event on the main
/// thread during a frame, never from inside the call that led to it (`load`, `show`), and never after the
/// ad object is destroyed.
struct AdEvents {
    std::function<void()> loaded;
    /// The request found no ad or failed; the text says why.
    std::function<void(const std::string& message)> failedToLoad;
    /// The ad is on the screen (a full-screen ad opened, a banner was pressed through).
    std::function<void()> opening;
    /// The player closed it.
    std::function<void()> closed;
    /// A rewarded ad was watched to its end; comes before `closed`.
    std::function<void()> earnedReward;
    /// A loaded ad could not be shown.
    std::function<void(const std::string& message)> failedToShow;
};

/// One banner view of the primary network, made hidden. Destroying it removes it from the screen.
class BannerAd {
public:
    virtual ~BannerAd() = default;
    AdEvents events;
    /// Asks the network for an ad for this view; `loaded` or `failedToLoad` follows.
    virtual void load(const AdRequest& request) = 0;
    /// Shows the view at its anchor (once loaded it draws the ad; before, nothing).
    virtual void show() = 0;
    virtual void hide() = 0;
    /// Whether `show` was called last (not `hide`); the ad itself may still be loading.
    virtual bool isVisible() const = 0;
};

/// One interstitial or rewarded ad of the primary network: loaded once, shown once, then replaced.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    AdEvents events;
    /// Asks the network for an ad; `loaded` or `failedToLoad` follows.
    virtual void load(const AdRequest& request) = 0;
    /// Whether an ad has loaded and has not been shown yet.
    virtual bool isLoaded() const = 0;
    /// Shows the loaded ad over the game: `opening`, then (rewarded) `earnedReward` when watched to the end,
    /// then `closed`; `failedToShow` when nothing is loaded.
    virtual void show() = 0;
};

/// The screen as the primary network measures it.
struct AdScreenMetrics {
    /// Widths in screen pixels; the safe area is 0 when the platform reports none.
    int screenWidth = 0;
    int safeAreaWidth = 0;
    /// Screen pixels per dp.
    float displayScale = 1.0f;
};

/// The primary ad network: banner views at the seven anchors, interstitials and rewarded ads, each loaded
/// with a request that carries extras. Provided through `Engine::services()`; the sandbox implementation
/// is `SandboxPrimaryAdNetwork`.
class PrimaryAdNetwork {
public:
    virtual ~PrimaryAdNetwork() = default;
    /// Starts the network's SDK; `done` (may be empty) is called once it is ready.
    virtual void initialize(std::function<void()> done) = 0;
    /// A new hidden banner view of `size` at `position` for the ad unit `adUnitId`.
    virtual std::unique_ptr<BannerAd> createBanner(const std::string& adUnitId, AdSize size,
                                                   AdPosition position) = 0;
    /// A new interstitial for `adUnitId`, not yet loaded.
    virtual std::unique_ptr<FullScreenAd> createInterstitial(const std::string& adUnitId) = 0;
    /// A new rewarded ad for `adUnitId`, not yet loaded.
    virtual std::unique_ptr<FullScreenAd> createRewarded(const std::string& adUnitId) = 0;
    /// The anchored adaptive banner size for the current orientation at `widthDp`.
    virtual AdSize anchoredAdaptiveSize(int widthDp) const = 0;
    /// The screen's width, safe area and display scale.
    virtual AdScreenMetrics screenMetrics() const = 0;
};

}  // namespace ww
