#include "game/wildlife/Rotator.h"

void Rotator::onUpdate() {
    transform().rotate(speed * direction);
}
