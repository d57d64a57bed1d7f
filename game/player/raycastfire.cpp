/*
 * Turns one shot or blow into its effects on whatever it met. firebullet casts a single ray,
 * pushes and damages the first thing hit, then passes the hit to impact, which chooses an effect
 * by the surface's tag and has place set it on the surface. impact deals no damage itself, so a
 * caller that brings its own hit must send that separately.
 */
#include "game/player/raycastfire.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"

using namespace ww;

namespace {

/// Places `effect` at the hit, its up axis on the surface normal, turned about it by a whole number of
/// degrees in [-90, 90).
SceneObject& place(const Template& effect, const RaycastHit& hit) {
    const glm::vec3 up(0, 1, 0);
    const glm::vec3 axis = glm::cross(up, hit.normal);
    // With a unit normal this is the cosine of the angle to turn. A wall facing (1, 0, 0) gives 0
    // and the axis (0, 0, -1), so acos yields a quarter turn that carries up onto the normal.
    const float along = glm::dot(up, hit.normal);
    // The shortest turn from up onto the normal; straight down turns about any level axis.
    const glm::quat onSurface =
        glm::length(axis) < 1e-5f
            ? (along > 0 ? glm::quat(1, 0, 0, 0) : glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0)))
            : glm::angleAxis(std::acos(glm::clamp(along, -1.0f, 1.0f)), glm::normalize(axis));
    const float turn = glm::radians(float(Random::range(-90, 90)));
    // The random turn is the right-hand factor, so it acts first, about the effect's own up axis.
    // Swapped, it would turn about the world's up and tilt effects off walls.
    return instantiate(effect, hit.point, onSurface * glm::angleAxis(turn, glm::vec3(0, 1, 0)));
}

}  // namespace

void raycastfire::firebullet() {
    const Transform& from = transform();
    const float r1 = Random::range(-inaccuracy, inaccuracy), r2 = Random::range(-inaccuracy, inaccuracy);
    // The two offsets are drawn independently, so shots fill a square: at 0.02, a bullet lands up
    // to about 2 m off on each axis at 100 m.
    const glm::vec3 direction = glm::normalize(from.forward() + from.up() * r1 + from.right() * r2);
    const auto hit = Physics::raycast(from.position(), direction, range, mask);
    if (!hit)
        return;
    if (Rigidbody* body = hit->rigidbody())
        body->addForceAtPosition(direction * force, hit->point);
    sendMessageUpwards(hit->object(), "Damage", damage);
    impact(*hit);
}

void raycastfire::impact(const RaycastHit& hit, bool melee) {
    SceneObject& target = hit.object();
    const std::string_view tag = target.tag();
    if (tag == "flesh") {
        sendMessageUpwards(target, "hitvector", hit.point);
        if (melee && impactmelee)
            place(*impactmelee, hit);
        if (impactblood)
            place(*impactblood, hit);
        return;
    }
    const Template* effect = tag == "Untagged"   ? impactnormal
                             : tag == "concrete" ? impactconcrete
                             : tag == "nodecal"  ? impactnodecal
                             : tag == "metal"    ? impactmetal
                             : tag == "wood"     ? impactwood
                             : tag == "water"    ? impactwater
                             : tag == "glass"    ? impactglass
                                                 : nullptr;
    // The mark becomes a child of the hit object so that it follows when that object moves. A tag
    // outside the list leaves no mark.
    if (effect)
        place(*effect, hit).transform().setParent(&target.transform(), true);
}
