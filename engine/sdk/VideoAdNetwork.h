#pragma once

#include <functional>
#include <string>

namespace ww {

/// How a video shown by the video ad network ended.
enum class VideoShowResult { Failed, Skipped, Finished };

/// The video ad network: initialised with the game's id, it keeps named placements (an interstitial video,
/// a rewarded video) ready and shows one on request, reporting how it ended. Consent and other settings
/// reach it as metadata (category "gdpr", key "consent", value "true" or "false"). Provided through
/// `Engine::services()`; the sandbox implementation is `SandboxVideoAdNetwork`.
class VideoAdNetwork {
public:
    virtual ~VideoAdNetwork() = default;
    /// Starts the network for `gameId`; placements begin loading. Later calls do nothing.
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isInitialized() const = 0;
    /// Whether `placement` has a video loaded and ready to show.
    virtual bool isReady(const std::string& placement) const = 0;
    /// Shows `placement` over the game. `onResult` (may be empty) is called once, on the main thread during
    /// a later frame, when the video ends; a placement that is not ready ends as Failed.
    virtual void show(const std::string& placement, std::function<void(VideoShowResult)> onResult = {}) = 0;
    /// Sets the metadata `key` of `category` to `value` (the network keeps the last value of each).
    virtual void setMetaData(const std::string& category, const std::string& key,
                             const std::string& value) = 0;
};

}  // namespace ww
