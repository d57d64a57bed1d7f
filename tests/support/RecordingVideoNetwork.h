#pragma once

#include <map>
#include <string>

#include "engine/sdk/VideoAdNetwork.h"

namespace ww::test {

/// A video ad network that shows nothing and keeps the metadata it is told, by "category/key".
class RecordingVideoNetwork : public VideoAdNetwork {
public:
    std::map<std::string, std::string> metaData;

    void initialize(const std::string&, bool) override {}
    bool isInitialized() const override { return false; }
    bool isReady(const std::string&) const override { return false; }
    void show(const std::string&, std::function<void(VideoShowResult)>) override {}
    void setMetaData(const std::string& category, const std::string& key, const std::string& value) override {
        metaData[category + "/" + key] = value;
    }
};

}  // namespace ww::test
