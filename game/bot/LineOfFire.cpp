#include "game/bot/LineOfFire.h"

#include <glm/geometric.hpp>

bool protectedInLineOfFire(glm::vec3 eye, glm::vec3 target, std::span<const glm::vec3> protectedAims,
                           float spread, float margin, float pastTarget) {
    const glm::vec3 ray = target - eye;
    const float distance = glm::length(ray);
    if (distance < 1e-3f)
        return !protectedAims.empty();
    const glm::vec3 dir = ray / distance;
    for (const glm::vec3& aim : protectedAims) {
        const glm::vec3 to = aim - eye;
        const float along = glm::dot(to, dir);
        if (along < 0.0f || along > distance + pastTarget)
            continue;
        // Judged by the distance from the line, not the angle: a deer a metre off the line at 2 m is as
        // much in the way as one a metre off it at 20 m.
        if (glm::length(to - dir * along) < margin + 2.0f * spread * along)
            return true;
    }
    return false;
}
