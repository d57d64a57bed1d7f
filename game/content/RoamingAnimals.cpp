#include "game/content/RoamingAnimals.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/procgen/QuadrupedRig.h"
#include "engine/scene/Template.h"
#include "game/content/Animals.h"
#include "game/wildlife/RoamingHitPoints.h"
#include "game/wildlife/RunningScript.h"

using namespace ww;

namespace RoamingAnimals {

namespace {

/// Hit points of a roe buck: a hit of the weakest weapons leaves it fleeing, a second kills it.
constexpr float kRoeHitPoints = 60.0f;

QuadrupedShape roeShape() {
    QuadrupedShape s;
    s.name = "RoeBuck";
    s.shoulderHeight = 0.74f;
    s.bodyLength = 1.0f;
    s.bodyDepth = 0.36f;
    s.bodyWidth = 0.28f;
    s.neckLength = 0.4f;
    s.neckAngle = 55.0f;
    s.neckThickness = 0.11f;
    s.headLength = 0.3f;
    s.headThickness = 0.13f;
    s.earLength = 0.14f;
    s.legThickness = 0.045f;
    s.tailLength = 0.05f;
    s.tines = 2;
    s.antlerHeight = 0.22f;
    s.antlerSpread = 0.1f;
    // Its walk and its flight at the roaming speeds, so the hooves keep to the ground.
    s.walkSpeed = 4.0f;
    s.runSpeed = 9.0f;
    s.coat = {0.66f, 0.36f, 0.17f, 1.0f};
    s.neck = {0.56f, 0.32f, 0.16f, 1.0f};
    s.legs = {0.48f, 0.3f, 0.17f, 1.0f};
    s.rump = {0.92f, 0.88f, 0.8f, 1.0f};
    return s;
}

const QuadrupedRig& roeRig() {
    static const QuadrupedRig rig(roeShape());
    return rig;
}

SceneObject& buildRoeBuck(Scene& scene) {
    const QuadrupedRig& rig = roeRig();
    const QuadrupedShape& s = rig.shape();
    SceneObject& root = rig.build(scene);
    auto& clips = root.addComponent<AnimationPlayer>();
    for (const auto& clip : rig.clips().all())
        clips.addClip(clip);
    clips.defaultClip = "walk";
    // One box over body, neck and head: the weapons tell nothing finer apart on an animal this small.
    root.setTag("flesh");
    root.setLayer(AnimalLayers::Flesh);
    auto& box = root.addComponent<BoxCollider>();
    box.size = {s.bodyWidth * 1.2f, s.shoulderHeight * 0.9f, s.bodyLength * 1.5f};
    box.center = {0.0f, s.shoulderHeight * 0.85f, -s.bodyLength * 0.2f};
    root.addComponent<RunningScript>();
    root.addComponent<RoamingHitPoints>().hitpoints = kRoeHitPoints;
    return root;
}

}  // namespace

const Template& roeBuck() {
    static const Template t{"RoeBuck", buildRoeBuck};
    return t;
}

}  // namespace RoamingAnimals
