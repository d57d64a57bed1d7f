/*
 * Supplies the lock badge with a view of the shared forest unlock array.
 */
#include "game/widgets/EnvironmentLocking.h"

#include "game/core/DataCentre.h"

std::span<const bool> EnvironmentLocking::flags() const {
    return DataCentre::UnlockEnvironment;
}
