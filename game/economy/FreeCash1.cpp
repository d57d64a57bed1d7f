/*
 * Passes the button on to watchAd, which uses reward type 1.
 */
#include "game/economy/FreeCash1.h"

void FreeCash1::WatchAdFor2000() {
    watchAd();
}
