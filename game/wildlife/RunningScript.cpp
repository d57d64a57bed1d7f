#include "game/wildlife/RunningScript.h"

#include "engine/core/OperationTable.h"
#include "engine/scene/Engine.h"

namespace {

/// Fraction of the way to the target's heading turned per second.
constexpr float kTurnRate = 5.0f;
/// Speed while fleeing, units per second.
constexpr float kFleeSpeed = 9.0f;
/// Cross-fade time of every clip, seconds.
constexpr float kFade = 0.3f;
/// Frames between targets: 100 to 149.
constexpr int kThinkMin = 100;
constexpr int kThinkEnd = 150;

}  // namespace

const ww::OperationTable* RunningScript::operations() const {
    static const ww::OperationTable table = ww::OperationTable(Component::operations())
                                                .add("Walk", &RunningScript::Walk)
                                                .add("GetHit", &RunningScript::GetHit)
                                                .add("Dead", &RunningScript::Dead);
    return &table;
}

void RunningScript::Walk() {
    if (!playing("getHit") && !playing("run"))
        fadeTo("walk", kFade);
}

void RunningScript::GetHit() {
    fadeTo("getHit", kFade);
}

void RunningScript::Dead() {
    fadeTo("death", kFade);
}

void RunningScript::onUpdate() {
    if (isDead < 0)
        return;
    if (isDead >= 2) {
        die();
        return;
    }
    if (isDead == 1) {
        flee();
    } else {
        chooseTarget(kThinkMin, kThinkEnd);
        Walk();
    }
    steerToTarget(kTurnRate, Speed);
}

void RunningScript::flee() {
    Speed = kFleeSpeed;
    chooseTarget(kThinkMin, kThinkEnd);
    if (!playing("getHit"))
        fadeTo("run", kFade);
}

void RunningScript::die() {
    // Once, on entering the state: a death clip that has ended must not start over, and the first removal
    // asked for is the one that happens anyway.
    if (m_dying)
        return;
    m_dying = true;
    Dead();
    ww::Engine::of(*this).destroy(sceneObject(), kDeathSeconds);
}
