/*
 * Gives bounds-checked access to the unlock arrays through spans, which view the stored flags
 * without owning them. An unknown forest becomes an empty span, for which at() returns nothing and
 * count() returns 0.
 */
#include "game/widgets/UnlockFlags.h"

#include <algorithm>

#include "game/core/DataCentre.h"

std::span<const bool> UnlockFlags::birds(int envId) {
    switch (envId) {
        case 1:
            return DataCentre::UnlockBirdEnvironment1;
        case 2:
            return DataCentre::UnlockBirdEnvironment2;
        case 3:
            return DataCentre::UnlockBirdEnvironment3;
        default:
            return {};
    }
}

std::span<const bool> UnlockFlags::levels(int envId) {
    if (const auto* unlocks = DataCentre::LevelUnlocks(envId))
        return *unlocks;
    return {};
}

std::optional<bool> UnlockFlags::at(std::span<const bool> flags, int index) {
    // With 5 flags, 0 to 4 pass while -1 and 5 give nullopt, which callers can tell apart from a
    // locked entry's false.
    if (index < 0 || size_t(index) >= flags.size())
        return std::nullopt;
    return flags[size_t(index)];
}

int UnlockFlags::count(std::span<const bool> flags) {
    return int(std::count(flags.begin(), flags.end(), true));
}
