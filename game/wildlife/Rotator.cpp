/*
 * Turns the object on each update, by one degree about y with the defaults.
 */
#include "game/wildlife/Rotator.h"

#include "engine/core/Transform.h"

void Rotator::onUpdate() {
    transform().rotate(speed * direction);
}
