#pragma once

#include <span>

#include "game/widgets/CarouselCard.h"

/// A card of a horizontal carousel (forests on the main menu, levels on level selection, birds). Off
/// centre it is grey; in the centre an environment card or a level card of the chosen forest is white and
/// pressable when its item is unlocked, and grey and not pressable when it is locked.
class CarouselCardHorizontal : public CarouselCard {
public:
    /// Index of the card's item in its unlock array. [Limit: 0-2 for environments, 0-9 for levels]
    int buttonId = 0;
    /// The card is a forest card, judged by UnlockEnvironment whatever forest is chosen.
    bool isEnvironment = false;
    /// The card is a level card of forest 1 / 2 / 3, judged by that forest's level unlocks while it is
    /// the chosen forest (EnvID).
    bool isBird01_Env01 = false;
    bool isBird01_Env02 = false;
    bool isBird01_Env03 = false;

    /// Grey off centre; in the centre, the lock look of each of the card's flags in turn.
    void SetSelectState(bool isCenter) override;

private:
    /// White and pressable when entry `buttonId` of `flags` is set, else grey and not pressable.
    void applyLock(std::span<const bool> flags);
};
