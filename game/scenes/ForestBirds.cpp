// The birds sit where their behaviours hold without help: the pheasants' rounds and escape points are on
// open dry ground (their agents walk the navigation mesh), the crows fly high above the tallest trees on
// a straight line, and the swallows' box lies over the water, below the tree tops and above the banks.
// The buzzards and ravens roam straight at their own height towards points anywhere round the hunter (up
// to 400 m off, past the ridges), so they fly higher than the tallest crown on the highest ridge.

#include "game/scenes/ForestBirds.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/content/Birds.h"
#include "game/content/ForestGround.h"
#include "game/scenes/ForestPlanting.h"
#include "game/wildlife/BirdAIScript.h"
#include "game/wildlife/RandomPositionScript.h"

using namespace ww;

namespace {

constexpr int kPheasants = 3;
constexpr int kCrows = 6;
constexpr int kSwallows = 4;
/// Height of the crows' line above the start, metres: well over the tallest trees.
constexpr float kFlockHeight = 22.0f;
constexpr int kBuzzards = 2;
constexpr int kRavens = 2;
/// Clearance of the roaming birds over the highest crown, metres; the buzzards soar higher again.
constexpr float kRoamClearance = 8.0f;
constexpr float kBuzzardsAbove = 10.0f;

glm::vec3 onGround(const ForestGround& ground, float x, float z) {
    return {x, ground.height(x, z), z};
}

/// The nearest open point to (x, z) on a widening spiral, or (x, z) itself when none is near.
glm::vec3 openNear(const ForestGround& ground, float x, float z) {
    for (int i = 0; i < 40; ++i) {
        const float a = float(i) * 2.4f, r = 0.8f * float(i);
        const float px = x + r * std::cos(a), pz = z + r * std::sin(a);
        if (ground.isOpenGround(px, pz, 1.0f))
            return onGround(ground, px, pz);
    }
    return onGround(ground, x, z);
}

/// The ground direction of `yaw` degrees (a Transform's euler y: 0 faces -Z, 90 faces -X).
glm::vec2 facing(float yaw) {
    const float a = glm::radians(yaw);
    return {-std::sin(a), -std::cos(a)};
}

void placePheasant(Scene& scene, const ForestGround& ground, glm::vec3 start, float yaw, int i) {
    const glm::vec2 ahead = facing(yaw - 30.0f + 30.0f * float(i));
    const glm::vec3 spot = openNear(ground, start.x + 12.0f * ahead.x, start.z + 12.0f * ahead.y);
    SceneObject& route = scene.createObject("PheasantRoute");
    route.transform().setPosition(spot);
    for (int k = 0; k < 3; ++k) {
        const float b = glm::radians(120.0f * float(k) + 40.0f * float(i));
        const glm::vec3 p = openNear(ground, spot.x + 5.0f * std::cos(b), spot.z + 5.0f * std::sin(b));
        scene.createObject("Point", &route).transform().setPosition(p);
    }
    SceneObject& escape = scene.createObject("PheasantEscape");
    escape.transform().setPosition(openNear(ground, spot.x + 30.0f * ahead.x, spot.z + 30.0f * ahead.y));
    SceneObject& bird = instantiate(Birds::pheasant(), spot);
    auto* ai = bird.getComponent<BirdAIScript>();
    ai->WayPointContainer = route;
    ai->RunPoint = escape;
    ai->Anim = i == 1 ? BirdAIScript::AnimState::Idle : BirdAIScript::AnimState::walk;
    // Every other bird takes two shots: the first flushes it.
    ai->deadState = i % 2 == 1 ? BirdAIScript::DeadState::TwoShot : BirdAIScript::DeadState::OneShot;
}

/// A flock setting off ahead and to the left of the start and crossing in front of the hunter to a mark
/// far off to his right.
void placeFlock(Scene& scene, glm::vec3 start, float yaw) {
    const glm::vec2 ahead = facing(yaw), left = facing(yaw + 90.0f);
    const float y = start.y + kFlockHeight;
    const glm::vec2 from = glm::vec2(start.x, start.z) + 45.0f * ahead + 30.0f * left;
    const glm::vec2 to = glm::vec2(start.x, start.z) + 70.0f * ahead - 110.0f * left;
    SceneObject& mark = scene.createObject("FlockMark");
    mark.setTag("Pos");
    mark.transform().setPosition({to.x, y, to.y});
    SceneObject& gone = scene.createObject("FlockGone");
    gone.setTag("Desert");
    gone.transform().setPosition(mark.transform().position());
    auto& box = gone.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = glm::vec3(30.0f);
    for (int i = 0; i < kCrows; ++i) {
        const float row = float(i / 2), side = i % 2 == 0 ? -1.0f : 1.0f;
        const glm::vec2 p = from + (2.5f * row) * left + (side * 2.0f * (row + 1.0f)) * ahead;
        instantiate(Birds::crow(), {p.x, y + 0.7f * float(i % 3), p.y});
    }
}

void placeSwallows(const ForestGround& ground) {
    if (ground.plan().water.empty())
        return;
    const ForestGround::Water& w = ground.plan().water.front();
    const glm::vec2 c = 0.5f * (w.from + w.to);
    const float half = std::max(6.0f, 0.8f * w.radius);
    for (int i = 0; i < kSwallows; ++i) {
        SceneObject& bird = instantiate(Birds::swallow(), {c.x, ground.waterLevel() + 3.0f, c.y});
        auto* box = bird.getComponent<RandomPositionScript>();
        box->xPos1 = c.x - half, box->xPos2 = c.x + half;
        box->zPos1 = c.y - half, box->zPos2 = c.y + half;
        box->yPos1 = ground.waterLevel() + 1.5f, box->yPos2 = ground.waterLevel() + 5.0f;
    }
}

/// A pair of buzzards soaring ahead of the start and a pair of ravens off to its left, all over the
/// highest crown anything can reach.
void placeRoamers(int envId, const ForestGround& ground, glm::vec3 start, float yaw) {
    const glm::vec2 ahead = facing(yaw), left = facing(yaw + 90.0f);
    const float y = ForestBirds::roamingHeight(envId, ground);
    const glm::vec2 at = glm::vec2(start.x, start.z);
    for (int i = 0; i < kBuzzards; ++i) {
        const glm::vec2 p = at + (70.0f + 20.0f * float(i)) * ahead + (25.0f - 50.0f * float(i)) * left;
        instantiate(Birds::buzzard(), {p.x, y + kBuzzardsAbove + 4.0f * float(i), p.y});
    }
    for (int i = 0; i < kRavens; ++i) {
        const glm::vec2 p = at + (40.0f + 8.0f * float(i)) * ahead + (60.0f + 6.0f * float(i)) * left;
        instantiate(Birds::raven(), {p.x, y + 2.0f * float(i), p.y});
    }
}

}  // namespace

namespace ForestBirds {

float roamingHeight(int envId, const ForestGround& ground) {
    float tallest = 0.0f;
    for (const ForestPlanting::Species& kind : ForestPlanting::species(envId))
        tallest = std::max(tallest, kind.mesh->bounds().max.y * ForestPlanting::kLargestTreeScale);
    float highest = -1e9f;
    for (float x = -ForestGround::kHalf; x <= ForestGround::kHalf; x += 2.0f)
        for (float z = -ForestGround::kHalf; z <= ForestGround::kHalf; z += 2.0f)
            highest = std::max(highest, ground.height(x, z));
    return highest + tallest + kRoamClearance;
}

void place(Scene& scene, int envId, const ForestGround& ground, glm::vec3 start, float yaw) {
    for (int i = 0; i < kPheasants; ++i)
        placePheasant(scene, ground, start, yaw, i);
    placeFlock(scene, start, yaw);
    placeSwallows(ground);
    placeRoamers(envId, ground, start, yaw);
}

}  // namespace ForestBirds
