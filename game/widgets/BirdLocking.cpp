/*
 * Supplies the lock badge with the chosen forest's bird unlocks, looked up anew on each call.
 */
#include "game/widgets/BirdLocking.h"

#include "game/core/DataCentre.h"
#include "game/widgets/UnlockFlags.h"

std::span<const bool> BirdLocking::flags() const {
    return UnlockFlags::birds(DataCentre::EnvID);
}
