/*
 * Builds a raised wooden platform in code and offers it as a template. The template's build
 * function lays posts, deck and rails through surfaceBlock, then hangs the ladder under the same
 * root, and merges the drawn parts last, once all of them exist. Heights are measured from the
 * stand's origin, so the deck, rails, posts and ladder all follow from the same two constants.
 */
#include "game/content/HuntingStand.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/content/MergedParts.h"
#include "game/content/SurfaceBlock.h"
#include "game/player/Ladder.h"

using namespace ww;

namespace {

constexpr float kDeck = 3.0f, kHalf = 1.3f;
/// How far the posts reach below the stand's origin.
constexpr float kFooting = 1.0f;
const glm::vec4 kTimber(0.45f, 0.31f, 0.18f, 1), kPlank(0.55f, 0.4f, 0.24f, 1);

// Adds a renderer and no collider, so rails and rungs are visual; the ladder's trigger box covers
// them all.
void addPart(Scene& scene, const char* name, SceneObject& parent, glm::vec3 at, glm::vec3 size,
             glm::vec4 colour) {
    SceneObject& part = scene.createObject(name, &parent);
    part.transform().setLocalPosition(at);
    part.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::box(size, colour)),
                                    Material::makeLit());
}

/// The ladder's axis stands clear of the deck's edge by more than the hunter's radius, so the climb never
/// scrapes it; its forward axis faces away from the stand.
void buildLadder(Scene& scene, SceneObject& stand) {
    SceneObject& ladder = scene.createObject("Ladder", &stand);
    ladder.setTag("wood");
    // The deck's edge lies at 1.3 + 0.1 = 1.4 m, so the axis at 1.9 m leaves half a metre between
    // them.
    ladder.transform().setLocalPosition({0, 0, kHalf + 0.1f + 0.5f});
    ladder.transform().setLocalEulerAngles({0, 180, 0});
    const float top = kDeck + 0.3f;
    for (float x : {-0.3f, 0.3f})
        addPart(scene, "LadderRail", ladder, {x, top / 2, 0}, {0.07f, top, 0.07f}, kTimber);
    // Rungs run from 0.3 m in 0.35 m steps, the ninth and last at about 3.1 m, below the 3.3 m
    // top.
    for (float y = 0.3f; y < top; y += 0.35f)
        addPart(scene, "Rung", ladder, {0, y, 0}, {0.6f, 0.05f, 0.05f}, kPlank);
    auto& zone = ladder.addComponent<BoxCollider>();
    zone.isTrigger = true;
    zone.size = {1.0f, top, 0.9f};
    zone.center = {0, top / 2, 0};
    // Left at the ladder's origin, level with the stand's own, which makes it the foot of the
    // climb.
    SceneObject& bottom = scene.createObject("Bottom", &ladder);
    SceneObject& head = scene.createObject("Top", &ladder);
    head.transform().setLocalPosition({0, top, 0});
    auto& rungs = ladder.addComponent<Ladder>();
    rungs.bottom = bottom;
    rungs.top = head;
}

SceneObject& buildStand(Scene& scene) {
    SceneObject& stand = scene.createObject("HuntingStand");
    // 3 + 1 + 1 = 5 m; centred at 1.5 m, a post spans -1 m to 4 m, just above the rails at 3.9 m.
    const float postHeight = kDeck + 1.0f + kFooting;
    for (float x : {-kHalf, kHalf})
        for (float z : {-kHalf, kHalf})
            surfaceBlock(scene, "Post", &stand, {x, postHeight / 2 - kFooting, z}, {0.16f, postHeight, 0.16f},
                         kTimber, "wood");
    // Half the 0.12 m thickness is taken off the centre, so the walking surface is exactly at
    // kDeck.
    surfaceBlock(scene, "Deck", &stand, {0, kDeck - 0.06f, 0}, {2 * kHalf + 0.2f, 0.12f, 2 * kHalf + 0.2f},
                 kPlank, "wood");
    // The front has no rail, which leaves the way from the ladder open.
    surfaceBlock(scene, "RailBack", &stand, {0, kDeck + 0.9f, -kHalf}, {2 * kHalf, 0.08f, 0.08f}, kTimber,
                 "wood");
    for (float x : {-kHalf, kHalf})
        surfaceBlock(scene, "RailSide", &stand, {x, kDeck + 0.9f, 0}, {0.08f, 0.08f, 2 * kHalf}, kTimber,
                     "wood");
    buildLadder(scene, stand);
    mergeDrawnParts(stand);
    return stand;
}

}  // namespace

const ww::Template& huntingStandTemplate() {
    static const Template stand{"HuntingStand", buildStand};
    return stand;
}
