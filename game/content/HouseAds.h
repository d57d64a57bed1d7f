#pragma once

#include <vector>

#include "engine/sdk/HouseAd.h"

/// The game's own offers that the sandbox ad networks show in place of advertisers' ads: each forest
/// (its painted picture, its quarry) and each weapon the hunter can carry (its shop picture). Painted
/// once per call; the app hands them to the sandbox at start.
std::vector<ww::HouseAd> houseAds();
