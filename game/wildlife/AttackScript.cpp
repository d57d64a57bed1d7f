/*
 * Switches a roaming animal between two pairs of speed and fade time: a newly chosen target
 * selects the turning pair, and a delayed call selects the walking pair again.
 */
#include "game/wildlife/AttackScript.h"

#include "engine/core/OperationTable.h"

namespace {

/// Fraction of the way to the target's heading turned per second.
constexpr float kTurnRate = 2.0f;

}  // namespace

const ww::OperationTable* AttackScript::operations() const {
    // The string must match the one given to invoke in onUpdate, since the delayed call finds its
    // method by this name.
    static const ww::OperationTable table =
        ww::OperationTable(Component::operations()).add("WaitForTurn", &AttackScript::WaitForTurn);
    return &table;
}

void AttackScript::WaitForTurn() {
    AnimalSpeed = WalkSpeed;
    AnimSpeed = AnimWalkSpeed;
}

void AttackScript::onUpdate() {
    if (isDead != 0)
        return;
    if (chooseTarget(200, 300)) {
        AnimalSpeed = TurnSpeed;
        AnimSpeed = AnimTurnSpeed;
        invoke("WaitForTurn", kTurnSeconds);
    }
    if (!playing("walk"))
        fadeTo("walk", AnimSpeed);
    steerToTarget(kTurnRate, AnimalSpeed);
}
