#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ww {

/// How the sandbox ad networks behave, read from the "ads.sandbox" object of the game's settings file:
///
///     "sandbox": {"loadSeconds": 1.5, "interstitialCloseSeconds": 5, "videoSeconds": 8,
///                 "videoSkipSeconds": 5, "primary": {"fillRate": 1, "script": ["fail", "fill"]},
///                 "video": {"fillRate": 0.8, "placements": {"video": "interstitial",
///                                                           "rewardedVideo": "rewarded"}}}
///
/// A network's loads first follow its script in order ("fill" or "fail"), then fill at its fill rate.
struct AdSandboxSettings {
    struct Fill {
        /// The chance that a load past the script fills. [Limit: 0-1]
        double fillRate = 1.0;
        /// The outcomes of the first loads, in order: true fills, false fails.
        std::vector<bool> script;
    };
    /// Real seconds from a load to its loaded or failed event. [Limit: >= 0]
    double loadSeconds = 1.5;
    /// Real seconds an interstitial stays before it can be closed. [Limit: >= 0]
    double interstitialCloseSeconds = 5.0;
    /// Length of a video ad in real seconds. [Limit: > 0]
    double videoSeconds = 8.0;
    /// Real seconds before a video that is not rewarded, or one the player may skip, offers its skip.
    double videoSkipSeconds = 5.0;
    Fill primary;
    Fill video;
    /// The video network's placements and whether each is rewarded; a placement not listed is treated as
    /// an interstitial video.
    std::vector<std::pair<std::string, bool>> placements{{"video", false}, {"rewardedVideo", true}};

    /// The settings in the JSON text `json`; missing or bad values keep their defaults, each bad one with a
    /// warning naming it.
    static AdSandboxSettings parse(std::string_view json);
    /// `parse` of the file at `path`; a missing file gives the defaults with a warning.
    static AdSandboxSettings readFile(const std::string& path);
};

}  // namespace ww
