#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class SceneObject;
}

/// Promotion icons that wait for the ads' release date: when first enabled it hides them all, and shows
/// them again once the date has passed (the ad orchestrator's check). Without an ad orchestrator they stay
/// hidden.
class MarketingIconScript : public ww::Component {
public:
    std::vector<ww::Ref<ww::SceneObject>> marketingICONS;

    void onEnable() override;

private:
    bool m_started = false;
};
