#pragma once

#include "engine/core/Ref.h"
#include "game/menus/IMenuController.h"

namespace ww {
class Text;
}

/// The cash store screen: shows the balance and the hunted-animal count while it is open. Replaces the
/// base per-frame step, so the back key does nothing here.
class CashStoreScript : public IMenuController {
public:
    ww::Ref<ww::Text> TotalCoinsText;
    ww::Ref<ww::Text> TotalScoreText;

    /// Logs an error naming each part above that the scene left unset; the screen's builder calls it.
    void checkParts() const;
    /// Coins and BirdHunted into the two texts, in decimal.
    void onUpdate() override;
};
