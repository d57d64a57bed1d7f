#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameMaster1;

/// Goes on the hunter of a stage run by `GameMaster1`: every "Damage" the hunter takes (an enemy's blow, his
/// own grenade) also lowers the level master's `healthPlayer`, scaled so that the body's full hit points are
/// the stage's 100 health. The body keeps its own hit points as ever.
class HunterHealthLink : public ww::Component {
public:
    /// The stage's level master. Null lowers nothing.
    ww::Ref<GameMaster1> master;
    /// Stage health lost per hit point of damage: the hunter's 1000 hit points make the stage's 100.
    /// [Limit: >= 0]
    float healthPerHitPoint = 0.1f;

    /// Lowers the level master's `healthPlayer` by `damage` x `healthPerHitPoint`. Reached by the message
    /// "Damage" that the hunter's body hears too.
    void Damage(float damage);

    const ww::OperationTable* operations() const override;
};
