// The shared weapon cycle. The order of the steps in onUpdate is the contract the four weapons rely on:
// fields of view, magazine read-out, the guns' own step, grenade and melee, pose, the weapon's after-pose
// step, empty magazine, the weapon's before-fire step, firing, crosshair.

#include "game/player/FirstPersonWeapon.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Messages.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/time/Routine.h"
#include "game/level/GameMaster.h"
#include "game/player/ComfortSettings.h"
#include "game/player/camerarotate.h"
#include "game/player/playercontroller.h"
#include "game/player/weaponselector.h"

using namespace ww;

namespace {

glm::vec3 moveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    return length <= maxStep || length < 1e-6f ? to : from + d / length * maxStep;
}

float blend(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

const OperationTable* FirstPersonWeapon::operations() const {
    static const OperationTable table = OperationTable(Component::operations())
                                            .add("doRetract", &FirstPersonWeapon::doRetract)
                                            .add("doNormal", &FirstPersonWeapon::doNormal)
                                            .add("pickAmmo", &FirstPersonWeapon::pickAmmo);
    return &table;
}

void FirstPersonWeapon::onCreate() {
    if (player)
        playercontrol = player->getComponent<playercontroller>();
}

// Runs each time the weapon is enabled; the first run takes the magazine's capacity from the
// rounds loaded, so currentammo must start full.
void FirstPersonWeapon::onEnable() {
    if (!m_startedOnce) {
        m_startedOnce = true;
        clipSize = currentammo;
        lastaiming = isaiming;
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    }
    // A clip still playing would make startReload refuse the reload that start() may ask for.
    if (AnimationPlayer* a = animations())
        a->stop();
    start();
}

void FirstPersonWeapon::start() {
    if (audioSource)
        audioSource->stop();
    if (!inventory && player) {
        inventory = player->getComponent<weaponselector>();
        if (inventory)
            inventory->InitCurrentWeaponAmmo(ammo);
    }
    if (inventory)
        inventory->showAIM(false);
    if (isreloading) {
        // Switched away in the middle of a reload: finish it now.
        isreloading = false;
        // The flag is cleared first because startReload refuses while isreloading is set.
        reload();
        return;
    }
    playSound(readySound);
    if (AnimationPlayer* a = animations())
        a->play(readyAnim);
    onReady();
}

void FirstPersonWeapon::onUpdate() {
    const float dt = Engine::current().time().deltaTime();
    blendFieldsOfView(dt);
    if (inventory)
        inventory->currentammo = currentammo;
    gunStep();
    grenadeAndMelee();
    // Comes before the firing test because a gun's onPose closes canfire when the weapon is
    // lowered or running.
    pose(dt);
    afterPose();
    if (currentammo <= 0)
        emptyMagazine();
    beforeFire();
    if (!isreloading && canfire && GameMaster::isFiring)
        fire();
    showCrosshair();
}

void FirstPersonWeapon::blendFieldsOfView(float dt) {
    // Closes dt x 2 of the remaining gap: at 0.016 s, a field of 65 heading for 45 moves 0.64
    // degrees. A frame over half a second lands on the target, as blend clamps the fraction.
    if (mainCamera)
        mainCamera->fieldOfView = blend(mainCamera->fieldOfView, nextField, dt * 2.0f);
    if (weaponCamera)
        weaponCamera->fieldOfView = blend(weaponCamera->fieldOfView, weaponnextfield, dt * 2.0f);
}

void FirstPersonWeapon::grenadeAndMelee() {
    const VirtualInput& input = Engine::current().virtualInput();
    // companionAction closes the same gate, so a second grenade or melee cannot start while the
    // first holds it.
    if (animationPlays() || !actionGate() || !inventory)
        return;
    if (input.button("ThrowGrenade") && inventory->grenade >= 1 && now() - inventory->lastGrenade > 1.0f &&
        throwCompanion) {
        // Only the time is stamped here, to space throws over a second apart;
        // GrenadeThrow::throwstuff takes the grenade from the count.
        inventory->lastGrenade = now();
        startRoutine(companionAction(throwCompanion, "throwstuff"));
    } else if (input.button("Melee") && meleeCompanion) {
        startRoutine(companionAction(meleeCompanion, "melee"));
    }
}

// Lowers the weapon while the companion acts. The clip is looked up under the message's own name
// and its length sets the wait: 0.5 s without an AnimationPlayer, at least 0.1 s with one.
// Parameters are taken by value because a reference to the caller's temporary string could outlive
// it.
Routine FirstPersonWeapon::companionAction(Ref<SceneObject> companion, std::string message) {
    actionGate() = false;
    retract = true;
    companion->setActive(true);
    sendMessage(*companion, message);
    float length = 0.5f;
    if (const auto* clips = companion->getComponent<AnimationPlayer>())
        length = std::max(clips->length(message), 0.1f);
    co_await waitSeconds(length);
    retract = false;
    canaim = true;
    actionGate() = true;
    if (companion)
        companion->setActive(false);
}

// Picks one pose by priority, lowered over running over aimed over rest, then derives the aim flag
// and camera targets from it and moves the model a step closer.
void FirstPersonWeapon::pose(float dt) {
    const float step = speed * dt;
    glm::vec3 tilt(0.0f);
    glm::vec3 target;
    float maxStep = step;
    Pose chosen;
    if (retract) {
        chosen = Pose::Lowered;
        target = retractPos;
        // Lowering ignores the speed factor: at 5 units a second the default drop of 0.4 takes
        // 0.08 s.
        maxStep = 5.0f * dt;
    } else if (playercontrol && playercontrol->running) {
        chosen = Pose::Running;
        target = runposition;
        tilt = {runXrotation, runYrotation, 0.0f};
    } else if (GameMaster::isZooming && canaim) {
        chosen = Pose::Aimed;
        target = aimposition;
    } else {
        chosen = Pose::AtRest;
        target = normalposition;
    }
    if (chosen == Pose::Lowered)
        canaim = false;
    isaiming = chosen == Pose::Aimed;
    // Both fields scale together: a scale of 1.2 turns 45 and 65 into 54 and 78.
    nextField = (isaiming ? aimFOV : normalFOV) * ComfortSettings::fieldOfViewScale();
    weaponnextfield = isaiming ? weaponaimFOV : weaponnormalFOV;
    onPose(chosen);
    if (auto* tilt = getComponent<Animator>()) {
        tilt->setBool("running", chosen == Pose::Running);
        tilt->setBool("aiming", isaiming);
    }
    if (!model)
        return;
    Transform& t = model->transform();
    t.setLocalPosition(moveTowards(t.localPosition(), target, maxStep));
    // Turns by a fraction of the remaining angle, 0.048 at speed 1 and 0.016 s; the cap at 1
    // prevents overshoot.
    t.setLocalRotation(
        glm::slerp(t.localRotation(), Transform::fromEuler(tilt), std::min(step * 3.0f, 1.0f)));
}

// Runs each frame the magazine is empty, so a reload refused while the fire clip plays is asked
// for again until startReload accepts it. With no reserve it shuts firing and reloading instead.
void FirstPersonWeapon::emptyMagazine() {
    if (ammo > 0) {
        reload();
        return;
    }
    canfire = false;
    canreload = false;
    if (!GameMaster::isFiring || !audioSource || !emptySound)
        return;
    for (const AudioSource::Voice& v : audioSource->voices())
        if (v.clip == emptySound)
            return;  // never over itself
    audioSource->playOneShot(emptySound);
}

void FirstPersonWeapon::showCrosshair() {
    if (inventory)
        inventory->showAIM(!isreloading && canfire && crosshairShown());
}

void FirstPersonWeapon::reload() {
    startReload(reloadAnim, reloadSound);
}

void FirstPersonWeapon::startReload(const std::string& anim, const AudioClipPtr& sound) {
    AnimationPlayer* a = animations();
    if (animationPlays() || !canreload || isreloading)
        return;
    const float waitTime = a ? a->length(anim) : 1.0f;
    playSound(sound);
    if (a)
        a->play(anim);
    startRoutine(setreload(waitTime));
}

// Splits the clip's length so the rounds arrive partway through: with a 2 s clip and the default
// 0.6, the refill comes at 1.2 s and aiming, switching and climbing reopen at 2 s.
Routine FirstPersonWeapon::setreload(float waitTime) {
    canfire = false;
    if (playercontrol)
        playercontrol->canclimb = false;
    if (inventory)
        inventory->canswitch = false;
    isreloading = true;
    canaim = false;
    co_await waitSeconds(waitTime * firstWait());
    // The reserve caps the refill: with 7 rounds left and a capacity of 20, the magazine gets 7
    // and the reserve drops to 0.
    const int refill = std::min(clipSize, ammo);
    currentammo = refill;
    ammo -= refill;
    onRefilled();
    if (inventory)
        inventory->UpdateCurrentWeaponAmmo(ammo);
    co_await waitSeconds(waitTime * (1.0f - firstWait()));
    isreloading = false;
    canaim = true;
    if (inventory)
        inventory->canswitch = true;
    if (playercontrol)
        playercontrol->canclimb = true;
}

void FirstPersonWeapon::doRetract() {
    if (AnimationPlayer* a = animations())
        a->play(hideAnim);
}

void FirstPersonWeapon::doNormal() {}

void FirstPersonWeapon::pickAmmo(int /*reserve*/) {}

AnimationPlayer* FirstPersonWeapon::animations() const {
    return getComponent<AnimationPlayer>();
}

bool FirstPersonWeapon::animationPlays() const {
    const AnimationPlayer* a = animations();
    return a && a->isPlaying();
}

float FirstPersonWeapon::now() const {
    return float(Engine::current().time().time());
}

void FirstPersonWeapon::playSound(const AudioClipPtr& clip, float pitch) {
    if (!audioSource || !clip)
        return;
    audioSource->setPitch(pitch);
    audioSource->playOneShot(clip, 1.0f);
}

// Only pushes the model back; pose() pulls it towards its target again over the next frames.
void FirstPersonWeapon::kick(float near, float far) {
    if (!model)
        return;
    // Our forward is -Z: a kick towards the hunter is a positive z.
    glm::vec3 p = model->transform().localPosition();
    p.z += Random::range(near, far);
    model->transform().setLocalPosition(p);
}
