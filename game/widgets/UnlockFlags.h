#pragma once

#include <optional>
#include <span>

/// The profile's unlock arrays as the carousel cards and lock badges read them, chosen by forest.
class UnlockFlags {
public:
    /// The bird unlocks of forest `envId` (1-3: UnlockBirdEnvironment1-3); empty for any other forest.
    static std::span<const bool> birds(int envId);
    /// The level unlocks of forest `envId` (1-3: UnlockCrowBird_Environment01-03); empty for any other.
    static std::span<const bool> levels(int envId);
    /// Entry `index` of `flags`, or nothing when the index lies outside the array.
    static std::optional<bool> at(std::span<const bool> flags, int index);
    /// How many entries are set.
    static int count(std::span<const bool> flags);
};
