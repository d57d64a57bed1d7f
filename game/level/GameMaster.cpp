#include "game/level/GameMaster.h"

bool GameMaster::isFiring = false;
bool GameMaster::isZooming = false;
bool GameMaster::isReloading = false;
