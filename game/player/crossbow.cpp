#include "game/player/crossbow.h"

void crossbow::onReady() {
    canaim = true;
    canfire = true;
}

void crossbow::onRefilled() {
    ArrowLauncher::onRefilled();
    // A spanned crossbow may shoot again once the reload ends.
    canfire = true;
}
