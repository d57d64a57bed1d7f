#include "game/content/Animals.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/procgen/QuadrupedRig.h"
#include "engine/scene/Template.h"

namespace Animals {

namespace {

ww::QuadrupedShape stagShape() {
    ww::QuadrupedShape s;
    s.name = "Stag";
    s.shoulderHeight = 1.22f;
    s.bodyLength = 1.55f;
    s.bodyDepth = 0.58f;
    s.bodyWidth = 0.44f;
    s.neckLength = 0.62f;
    s.neckAngle = 52.0f;
    s.neckThickness = 0.19f;
    s.headLength = 0.5f;
    s.headThickness = 0.21f;
    s.tines = 5;
    s.antlerHeight = 0.78f;
    s.antlerSpread = 0.36f;
    s.coat = {0.58f, 0.33f, 0.17f, 1.0f};
    s.neck = {0.40f, 0.25f, 0.15f, 1.0f};
    s.legs = {0.40f, 0.27f, 0.17f, 1.0f};
    s.rump = {0.88f, 0.78f, 0.6f, 1.0f};
    return s;
}

ww::QuadrupedShape hindShape() {
    ww::QuadrupedShape s;
    s.name = "Hind";
    s.shoulderHeight = 1.05f;
    s.bodyLength = 1.35f;
    s.bodyDepth = 0.5f;
    s.bodyWidth = 0.38f;
    s.neckLength = 0.58f;
    s.neckThickness = 0.15f;
    s.headLength = 0.44f;
    s.headThickness = 0.18f;
    s.earLength = 0.2f;
    s.tines = 0;
    s.coat = {0.72f, 0.50f, 0.30f, 1.0f};
    s.neck = {0.64f, 0.44f, 0.27f, 1.0f};
    s.legs = {0.52f, 0.37f, 0.24f, 1.0f};
    s.rump = {0.94f, 0.88f, 0.76f, 1.0f};
    return s;
}

/// Builds `rig` with a player holding its clips, "idle" first.
ww::SceneObject& buildAnimal(ww::Scene& scene, const ww::QuadrupedRig& rig) {
    ww::SceneObject& root = rig.build(scene);
    auto& player = root.addComponent<ww::AnimationPlayer>();
    for (const auto& clip : rig.clips().all())
        player.addClip(clip);
    player.defaultClip = "idle";
    return root;
}

}  // namespace

const ww::QuadrupedRig& stagRig() {
    static const ww::QuadrupedRig rig(stagShape());
    return rig;
}

const ww::Template& stag() {
    static const ww::Template t{
        "Stag", [](ww::Scene& scene) -> ww::SceneObject& { return buildAnimal(scene, stagRig()); }};
    return t;
}

const ww::QuadrupedRig& hindRig() {
    static const ww::QuadrupedRig rig(hindShape());
    return rig;
}

const ww::Template& hind() {
    static const ww::Template t{
        "Hind", [](ww::Scene& scene) -> ww::SceneObject& { return buildAnimal(scene, hindRig()); }};
    return t;
}

}  // namespace Animals
