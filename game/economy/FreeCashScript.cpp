/*
 * Refreshes the balance and score each frame and closes the payout popup, which the offers
 * themselves open.
 */
#include "game/economy/FreeCashScript.h"

#include "game/core/DataCentre.h"
#include "game/widgets/ScreenParts.h"

void FreeCashScript::CloseFreeCashPopup() {
    screenparts::show(FreeCashPopup, false);
}

void FreeCashScript::onUpdate() {
    screenparts::setNumber(TotalCoinsText, DataCentre::Coins);
    // Each hunted animal is worth ten points: 7 animals show as 70.
    screenparts::setNumber(TotalScoreText, 10 * DataCentre::BirdHunted);
}

void FreeCashScript::checkParts() const {
    screenparts::PartCheck (*this)("FreeCashPopup", FreeCashPopup)("TotalCoinsText", TotalCoinsText)(
        "TotalScoreText", TotalScoreText);
}
