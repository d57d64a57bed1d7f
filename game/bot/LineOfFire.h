#pragma once

#include <glm/vec3.hpp>
#include <span>

/// Whether a shot from `eye` at `target` could reach one of the protected animals at `protectedAims`: one
/// whose body comes within `margin` metres of the line, widened by the gun's `spread` (radians) with the
/// distance, anywhere from the muzzle to `pastTarget` metres beyond the target, where a stray bullet still
/// flies. Animals behind the hunter, or further down the line than that, are out of it.
bool protectedInLineOfFire(glm::vec3 eye, glm::vec3 target, std::span<const glm::vec3> protectedAims,
                           float spread, float margin = 1.3f, float pastTarget = 10.0f);
