#pragma once

#include "game/economy/FreeCash.h"

/// The free-cash offer of 5000 coins (reward type 2).
class FreeCash2 : public FreeCash {
public:
    FreeCash2() : FreeCash(2) {}
    /// The offer's button: asks for a rewarded video that counts towards the 5000 coins.
    void WatchAdFor5000();
};
