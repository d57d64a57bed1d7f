/*
 * Gives a vertical carousel's card its look from the centre position alone, through the shared
 * tint.
 */
#include "game/widgets/CarouselCardVertical.h"

void CarouselCardVertical::SetSelectState(bool isCenter) {
    tint(isCenter);
}
