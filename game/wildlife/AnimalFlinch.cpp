/*
 * Detects hits by comparing hit points between updates, so several hits between two updates set
 * the trigger once.
 */
#include "game/wildlife/AnimalFlinch.h"

#include "engine/anim/Animator.h"
#include "game/wildlife/AnimalHitPoints.h"

void AnimalFlinch::onStart() {
    if (hitPoints)
        m_seen = hitPoints->hitpoints;
}

void AnimalFlinch::onUpdate() {
    if (!hitPoints || !animator)
        return;
    if (hitPoints->hitpoints < m_seen)
        animator->setTrigger("hit");
    m_seen = hitPoints->hitpoints;
}
