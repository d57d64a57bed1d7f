#pragma once

#include "game/widgets/LockBadge.h"

/// The lock badge of a bird card, read from the chosen forest's bird unlocks (7 entries); with no forest
/// chosen (EnvID other than 1-3) it keeps what it showed.
class BirdLocking : public LockBadge {
protected:
    std::span<const bool> flags() const override;
};
