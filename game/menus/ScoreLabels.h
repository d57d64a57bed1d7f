#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/DataCentre.h"

/// Writes the player's cash (`Coins`) and score (`BirdHunted`) into the level screens' two labels; either
/// may be missing.
inline void showCoinsAndScore(const ww::Ref<ww::Text>& coins, const ww::Ref<ww::Text>& score) {
    if (coins)
        coins->setText(std::to_string(DataCentre::Coins));
    if (score)
        score->setText(std::to_string(DataCentre::BirdHunted));
}
