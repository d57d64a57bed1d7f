#pragma once

#include "game/widgets/LockBadge.h"

/// The lock badge of a forest card, read from UnlockEnvironment (3 entries).
class EnvironmentLocking : public LockBadge {
protected:
    std::span<const bool> flags() const override;
};
