#pragma once

#include "game/economy/FreeCash.h"

/// The free-cash offer of 2000 coins (reward type 1).
class FreeCash1 : public FreeCash {
public:
    FreeCash1() : FreeCash(1) {}
    /// The offer's button: asks for a rewarded video that counts towards the 2000 coins.
    void WatchAdFor2000();
};
