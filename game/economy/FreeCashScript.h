#pragma once

#include "engine/core/Ref.h"
#include "game/menus/IMenuController.h"

namespace ww {
class SceneObject;
class Text;
}  // namespace ww

/// A screen holding the free-cash offers (FreeCash1 to FreeCash4) and their payout popup. It shows the
/// balance and ten times the hunted-animal count while it is open, and replaces the base per-frame step, so
/// the back key does nothing here.
class FreeCashScript : public IMenuController {
public:
    /// The payout popup the offers show.
    ww::Ref<ww::SceneObject> FreeCashPopup;
    ww::Ref<ww::Text> TotalCoinsText;
    ww::Ref<ww::Text> TotalScoreText;

    /// The popup's button: hides FreeCashPopup.
    void CloseFreeCashPopup();
    /// Logs an error naming each part above that the scene left unset; the screen's builder calls it.
    void checkParts() const;
    /// Coins and ten times BirdHunted into the two texts, in decimal.
    void onUpdate() override;
};
