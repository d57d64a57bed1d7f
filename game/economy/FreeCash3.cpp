/*
 * Passes the button on to watchAd, which uses reward type 3.
 */
#include "game/economy/FreeCash3.h"

void FreeCash3::WatchAdFor15000() {
    watchAd();
}
