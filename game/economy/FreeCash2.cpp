/*
 * Passes the button on to watchAd, which uses reward type 2.
 */
#include "game/economy/FreeCash2.h"

void FreeCash2::WatchAdFor5000() {
    watchAd();
}
