#pragma once

#include "game/economy/FreeCashScript.h"

/// The cash store screen of the main menu: the free-cash offers with their payout popup, over the balance
/// and the hunted-animal count (as counted, not as a score). Replaces the base per-frame step, so the back
/// key does nothing here.
class CashStoreScript : public FreeCashScript {
public:
    /// Coins and BirdHunted into the two texts, in decimal.
    void onUpdate() override;
};
