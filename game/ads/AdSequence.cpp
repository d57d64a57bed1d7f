/*
 * Returns the first-request flag and clears it in one exchange.
 */
#include "game/ads/AdSequence.h"

#include <utility>

bool AdSequence::IsFirst() {
    return std::exchange(isFirst, false);
}
