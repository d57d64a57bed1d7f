#pragma once

#include <cstdint>

/// Which network and format serves one full-screen request of an ad sequence.
enum class AdNetwork : int32_t {
    /// No ad; counts as served.
    EMPTY = -1,
    /// The primary network's interstitial.
    ADMOBINTERSTITIAL = 0,
    /// The video network's interstitial video (placement `videoAdsInitzone`).
    VIDEOADS = 1,
    /// The primary network's rewarded ad.
    ADMOBREWARDEDVIDEO = 2,
    /// The video network's rewarded video (placement `videoAdsRewardedzone`).
    VIDEOADSREWARDEDVIDEO = 3,
};

/// The value's name as the log prints it ("ADMOBINTERSTITIAL"); a value outside the list reads as its number.
const char* AdNetworkName(AdNetwork network);
