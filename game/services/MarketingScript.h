#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class SceneObject;
}

/// Promotion icons with a release date of their own: when first enabled, once local midnight of `Day`,
/// `Month`, `Year` has come, it shows them all. It never hides them, so before the date they keep the
/// visibility the scene gave them.
class MarketingScript : public ww::Component {
public:
    std::vector<ww::Ref<ww::SceneObject>> marketingICONS;
    int Day = 1;
    int Month = 1;
    int Year = 2024;
    /// Local midnight of the release day, in seconds since 1970-01-01 UTC; built on the first enable.
    int64_t releaseDate = 0;

    void onEnable() override;

private:
    bool m_started = false;
};
