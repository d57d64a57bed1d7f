#pragma once

#include "game/wildlife/AnimalHitPoints.h"

/// Hit points of a protected animal (tagged "InnocentAnimal", with an `InnocentAI`). Its death saves the
/// profile without counting anything and fails the level through the scene's level master.
class InnocentDamageManager : public AnimalHitPoints {
protected:
    void onKilled() override;
};
