#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/sdk/AdSandbox.h"
#include "engine/sdk/VideoAdNetwork.h"

namespace ww {

/// The video ad network as it runs here: once initialised, each placement of the sandbox settings loads
/// (after `loadSeconds` of real time, filling as the sandbox decides), shows as a short video over the game
/// and loads again after it; a failed load is tried again after a few seconds. Metadata is kept and logged.
class SandboxVideoAdNetwork : public VideoAdNetwork {
public:
    /// Real seconds before a placement whose load failed is loaded again.
    static constexpr double kRetrySeconds = 10.0;

    explicit SandboxVideoAdNetwork(std::shared_ptr<AdSandbox> sandbox);

    void initialize(const std::string& gameId, bool testMode) override;
    bool isInitialized() const override { return m_initialized; }
    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement, std::function<void(VideoShowResult)> onResult) override;
    void setMetaData(const std::string& category, const std::string& key, const std::string& value) override;

    /// The last value set for `key` of `category`, or empty.
    std::string metaData(const std::string& category, const std::string& key) const;
    AdSandbox& sandbox() { return *m_sandbox; }

private:
    struct Placement {
        bool rewarded = false;
        bool ready = false;
    };
    void load(const std::string& name, double delay);

    std::shared_ptr<AdSandbox> m_sandbox;
    bool m_initialized = false;
    std::map<std::string, Placement> m_placements;
    std::map<std::string, std::string> m_metaData;
    std::shared_ptr<int> m_token = std::make_shared<int>(0);
};

}  // namespace ww
