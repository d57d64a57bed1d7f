#pragma once

#include <cstdint>

/// The first banner's size: 0 to 4 are the primary network's fixed sizes of the same names; AdaptiveBanner
/// is its anchored adaptive banner for the current orientation at the screen's width.
enum class BannerSize : int32_t {
    Banner = 0,
    MediumRectangle = 1,
    IABBanner = 2,
    Leaderboard = 3,
    SmartBanner = 4,
    AdaptiveBanner = 5,
};
