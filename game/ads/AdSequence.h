#pragma once

#include <vector>

#include "game/ads/AdNetwork.h"

/// One numbered ad sequence: the rotation of networks its requests go through, the one network tried when
/// the chosen one cannot show, and whether the first request of a run shows nothing.
class AdSequence {
public:
    AdSequence() = default;
    AdSequence(std::vector<AdNetwork> rotation, AdNetwork fallBack, bool skipFirstRequest)
        : adSequence(std::move(rotation)), failOver(fallBack), skipFirst(skipFirstRequest) {}

    /// The rotation. [Limit: at least one entry]
    std::vector<AdNetwork> adSequence;
    /// Tried once when the chosen network cannot show.
    AdNetwork failOver = AdNetwork::EMPTY;
    /// When set, the first request of the run shows nothing.
    bool skipFirst = true;

    /// Index in `adSequence` of the network to use next.
    int Count() const { return count; }
    void setCount(int value) { count = value; }
    /// True until the first request was seen; reading it clears it.
    bool IsFirst();

private:
    int count = 0;
    bool isFirst = true;
};
