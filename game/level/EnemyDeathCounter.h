#pragma once

#include "engine/core/Component.h"

/// Goes on the dead body a stage's enemy leaves where it dies: when the body first runs it counts one
/// destroyed enemy in the stage's `GameMaster1` (once per body), so only a real death moves the count.
/// Without a level master it counts nothing.
class EnemyDeathCounter : public ww::Component {
public:
    void onStart() override;
};
