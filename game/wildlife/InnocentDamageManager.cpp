/*
 * Handles a protected animal's death by saving the profile, then raising the game-over flag on the
 * scene's GameMaster, or logging a warning when there is none.
 */
#include "game/wildlife/InnocentDamageManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/Find.h"
#include "game/core/DataCentre.h"
#include "game/level/GameMaster.h"

void InnocentDamageManager::onKilled() {
    DataCentre::Save();
    if (GameMaster* master = ww::findObjectOfType<GameMaster>())
        master->isGAmeOver = true;
    else
        ww::Log::warning(
            "InnocentDamageManager: a protected animal died in a scene without a GameMaster; "
            "the level cannot fail");
}
