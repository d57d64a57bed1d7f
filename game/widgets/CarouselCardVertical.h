#pragma once

#include "game/widgets/CarouselCard.h"

/// A card of a vertical carousel: white in the centre, grey elsewhere. It has no lock.
class CarouselCardVertical : public CarouselCard {
public:
    /// White when `isCenter`, grey otherwise.
    void SetSelectState(bool isCenter) override;
};
