/*
 * Passes the button on to watchAd, which uses reward type 4.
 */
#include "game/economy/FreeCash4.h"

void FreeCash4::WatchAdFor50000() {
    watchAd();
}
