#pragma once

#include "game/economy/FreeCash.h"

/// The free-cash offer of 15000 coins (reward type 3).
class FreeCash3 : public FreeCash {
public:
    FreeCash3() : FreeCash(3) {}
    /// The offer's button: asks for a rewarded video that counts towards the 15000 coins.
    void WatchAdFor15000();
};
