/*
 * Writes the coin balance and the unscaled hunted-animal count into the two texts every frame.
 */
#include "game/economy/CashStoreScript.h"

#include "game/core/DataCentre.h"
#include "game/widgets/ScreenParts.h"

void CashStoreScript::onUpdate() {
    screenparts::setNumber(TotalCoinsText, DataCentre::Coins);
    screenparts::setNumber(TotalScoreText, DataCentre::BirdHunted);
}
