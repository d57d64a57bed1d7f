#pragma once

#include "game/economy/FreeCash.h"

/// The free-cash offer of 50000 coins (reward type 4).
class FreeCash4 : public FreeCash {
public:
    FreeCash4() : FreeCash(4) {}
    /// The offer's button: asks for a rewarded video that counts towards the 50000 coins.
    void WatchAdFor50000();
};
