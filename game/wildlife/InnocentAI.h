#pragma once

#include "game/wildlife/PatrollingAnimal.h"

/// The protected animal's behaviour: it walks the level master's way points for its whole life (on patrol
/// 2 s after it appears).
class InnocentAI : public PatrollingAnimal {
public:
    InnocentAI();

    void onUpdate() override;
};
