// The hunter's body. Each frame chooses anew between ladder mode (inside a ladder's trigger, off the ground
// and allowed to climb: no gravity, moves along the ladder) and walking mode (steered along the view's yaw,
// with gravity in the air). The vertical speed carries over between frames, so on the ground the last
// vertical speed keeps pressing the capsule down, which keeps it grounded on slopes.

#include "game/player/playercontroller.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Messages.h"
#include "engine/core/OperationTable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/menus/HUDMenuController.h"
#include "game/player/ComfortSettings.h"
#include "game/player/HurtSounds.h"
#include "game/player/weaponselector.h"

using namespace ww;

namespace {

/// Unit length, or zero for a vector too short to have a direction.
glm::vec3 normalised(glm::vec3 v) {
    const float length = glm::length(v);
    // The zero result keeps a division by nothing out of the movement sums, and followView tests
    // for it.
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

/// How far the body reaches up when it checks for headroom, metres.
constexpr float kHeadroom = 2.2f;
/// Footsteps play while the body moves at this fraction of its speed or more.
constexpr float kMovingFraction = 0.1f;
/// A hit turns the pain flash up to this alpha, and it fades out over this many seconds of the real clock
/// (like its hiding when the body is enabled, it does not wait on the game's time scale).
constexpr float kPainFlashAlpha = 0.45f;
constexpr float kPainFlashSeconds = 0.35f;

}  // namespace

const OperationTable* playercontroller::operations() const {
    // Built once and shared by all bodies; it extends the base table so that "Damage" can be sent
    // by name.
    static const OperationTable table =
        OperationTable(Component::operations()).add("Damage", &playercontroller::Damage);
    return &table;
}

void playercontroller::onCreate() {
    // A separate object that carries the flat view heading; this component owns it and destroys it
    // in onDestroy.
    reference = sceneObject().scene().createObject("PlayerReference");
    if (weaponroot)
        weaponanimator = weaponroot->getComponent<Animator>();
    if (head)
        headanimator = head->getComponent<Animator>();
    controller = getComponent<CharacterCapsule>();
    inventory = getComponent<weaponselector>();
    findHud();
}

// Called on creation, on enable and every frame, so a HUD that appears late is still picked up.
// Once one is held it returns at once, and a HUD without a flash image leaves the present one in
// place.
void playercontroller::findHud() {
    if (hudMenuController)
        return;
    hudMenuController = HUDMenuController::shown();
    if (hudMenuController && hudMenuController->painflashtexture)
        painflashtexture = hudMenuController->painflashtexture;
}

void playercontroller::onEnable() {
    speed = normalspeed;
    findHud();
    m_painFlash = 0.0f;
    showPainFlash();
    cameranextposition = camerahighposition;
}

void playercontroller::onDestroy() {
    if (reference)
        destroy(*reference);
}

// The order matters: followView sets the heading walk steers by, climb or walk only fills
// moveDirection, and the single move applies it. takeOffAndLanding then compares the new grounded
// state with prevGrounded, which must therefore be updated last.
void playercontroller::onUpdate() {
    if (!controller || !mycamera)
        return;
    Engine& engine = Engine::current();
    const VirtualInput& input = engine.virtualInput();
    const float dt = engine.time().deltaTime();
    const float h = input.axis("Horizontal"), v = input.axis("Vertical");

    findHud();
    fadePainFlash(engine.time().unscaledDeltaTime());
    followView();
    running = (h > 0.9f || v > 0.9f) && canrun && canrun2;
    speed = running ? runspeed : crouching ? crouchspeed : normalspeed;
    localvelocity = transform().inverseTransformDirection(controller->velocity());

    // canclimb changes only in grounded walking frames, so a body that leaves the ground from a
    // crouch cannot climb until it has stood on the ground again.
    if (climbladder && !controller->isGrounded() && canclimb)
        climb(h, v, dt);
    else
        walk(h, v, dt);

    applyCameraHeight(dt);
    animate();
    controller->move(moveDirection * dt);
    takeOffAndLanding();
    prevGrounded = controller->isGrounded();
}

void playercontroller::followView() {
    const glm::vec3 viewForward = mycamera->transform().forward();
    // Rescaling after dropping y keeps the walking speed independent of how far the view is
    // tilted.
    glm::vec3 flat = normalised({viewForward.x, 0.0f, viewForward.z});
    if (flat == glm::vec3(0.0f))  // looking straight up or down: keep the body's own heading
        flat = normalised(glm::vec3(transform().forward().x, 0.0f, transform().forward().z));
    reference->transform().lookAt(reference->transform().position() + flat);
    forward = flat;
    // Our forward is -Z, so the right-hand side is forward turned a quarter to the right.
    right = {-forward.z, 0.0f, forward.x};
}

// Overwrites the whole of moveDirection, y included, so no fall speed builds up here. On leaving
// the ladder walk takes over that y and applies gravity from there.
void playercontroller::climb(float /*h*/, float v, float dt) {
    setHideWeapons(true);
    // Time on the ladder does not count as falling; a drop from it is measured from the moment of
    // leaving.
    airTime = 0.0f;
    crouching = false;
    if (myAudioSource) {
        if (glm::length(localvelocity) / speed >= kMovingFraction) {
            myAudioSource->setClip(climbloop);
            if (!myAudioSource->isPlaying()) {
                myAudioSource->setLoop(true);
                myAudioSource->play();
            }
        } else {
            myAudioSource->stop();
        }
    }
    const glm::vec3 toAxis = ladderposition - transform().position();
    // Pulls the body onto the axis, and stops within 5 cm so that it does not jitter across the
    // line. With v = 1 on an upright ladder, a body further off moves at about 1.41 times
    // climbspeed, up and sideways at once.
    addVector = glm::length(toAxis) > 0.05f ? glm::normalize(toAxis) : glm::vec3(0.0f);
    targetDirection = normalised(climbdirection * v) + addVector;
    moveDirection = targetDirection * climbspeed;

    const glm::quat facing = glm::quatLookAtRH(normalised(ladderforward), {0, 1, 0});
    // A frame of 0.02 s blends 16% of the way to the facing; the cap makes frames over 0.125 s end
    // on it.
    const float t = std::min(dt * 8.0f, 1.0f);
    glm::quat current = transform().rotation();
    // A quaternion and its negative are the same rotation, so the flip alters only the path of the
    // blend.
    if (glm::dot(current, facing) < 0.0f)  // blend the short way round
        current = -current;
    // The weighted sum of two unit quaternions is shorter than one, so it is scaled back before
    // use as a rotation.
    transform().setRotation(glm::normalize(current * (1.0f - t) + facing * t));
}

void playercontroller::walk(float h, float v, float dt) {
    setHideWeapons(false);
    // Unit length makes a diagonal no faster than a straight walk: h = v = 1 gives about 0.71 of
    // the speed along each axis. A half-pushed stick also gives full speed.
    targetDirection = normalised(right * h + forward * v);
    targetVelocity = targetDirection;
    if (controller->isGrounded()) {
        airTime = 0.0f;
        // The toggle comes first so that the capsule, the camera target and the permissions below
        // all follow the new stance in the same frame.
        if (Engine::current().virtualInput().buttonDown("Crouch"))
            crouchcheck();
        const float height = crouching ? crouchHeight : normalHeight;
        canrun = canrun2 = canclimb = !crouching;
        // Half the height as centre keeps the capsule's foot at the object's origin, so crouching
        // lowers only its top.
        controller->center = {0.0f, height * 0.5f, 0.0f};
        controller->height = height;
        cameranextposition = crouching ? cameralowposition : camerahighposition;
        jumpOrNot();
        footsteps();
    } else {
        airTime += dt;
        moveDirection.y -= gravity * dt;
        // Moved on in every airborne frame, so the next jump has to wait the full interval after
        // landing even with the button held.
        nextjump = float(Engine::current().time().time()) + jumpinterval;
        if (myAudioSource)
            myAudioSource->pause();
    }
    targetVelocity *= speed;
    moveDirection.x = targetVelocity.x;
    moveDirection.z = targetVelocity.z;
}

// Runs only on the ground, so the animators' "jump" flag set at take-off stays up through the
// flight and drops on a later grounded frame.
void playercontroller::jumpOrNot() {
    const float now = float(Engine::current().time().time());
    if (!Engine::current().virtualInput().button("Jump") || now <= nextjump) {
        setBoth("jump", false);
        return;
    }
    nextjump = now + jumpinterval;
    // Used as a take-off speed, not a height: it replaces the stored vertical speed. With 8 here
    // and a gravity of 20, the rise would be about 8 x 8 / 40 = 1.6 m.
    moveDirection.y = jumpHeight;
    if (myAudioSource && jumpclip)
        myAudioSource->playOneShot(jumpclip);
    setBoth("jump", true);
    // A jump from a crouch also stands the body up if there is headroom; the capsule takes its new
    // height at the next grounded frame.
    if (crouching)
        crouchcheck();
}

void playercontroller::footsteps() {
    if (!myAudioSource)
        return;
    AudioSource& source = *myAudioSource;
    if (glm::length(localvelocity) / speed < kMovingFraction) {
        source.pause();
        return;
    }
    const AudioClipPtr& clip = source.clip();
    // Comparing floats exactly works because onUpdate copied speed from one of these fields in the
    // same frame.
    if (speed == runspeed) {
        if (clip == walkloop || clip == crouchloop)
            source.setClip(runloop);
    } else if (speed == crouchspeed) {
        if (clip == walkloop || clip == runloop)
            source.setClip(crouchloop);
    } else {
        source.setClip(walkloop);
    }
    if (!source.isPlaying()) {
        source.setLoop(true);
        source.play();
    }
}

void playercontroller::applyCameraHeight(float dt) {
    Transform& view = mycamera->transform();
    const glm::vec3 local = view.localPosition();
    // Closes 4 x dt of the remaining gap, 8% in a 0.02 s frame, so a change of stance glides
    // instead of jumping.
    cameranewpositionY = local.y + (cameranextposition - local.y) * std::min(dt * 4.0f, 1.0f);
    cameranewposition = {local.x, cameranewpositionY, local.z};
    view.setLocalPosition(cameranewposition);
}

void playercontroller::animate() {
    const bool grounded = controller->isGrounded();
    for (Animator* animator : {weaponanimator.get(), headanimator.get()}) {
        if (!animator)
            continue;
        animator->setBool("grounded", grounded);
        animator->setFloat("speed", glm::length(localvelocity), dampTime, 0.1f);
    }
    // With head bob turned off the head holds still where it rests; the weapon still sways.
    if (Animator* headBob = headanimator.get(); headBob && headBob->enabled() != ComfortSettings::headBob()) {
        headBob->setEnabled(ComfortSettings::headBob());
        if (!headBob->enabled())
            head->transform().setLocalPosition(glm::vec3(0.0f));
    }
}

void playercontroller::setBoth(const char* parameter, bool value) {
    for (Animator* animator : {weaponanimator.get(), headanimator.get()})
        if (animator)
            animator->setBool(parameter, value);
}

void playercontroller::takeOffAndLanding() {
    const bool grounded = controller->isGrounded();
    if (prevGrounded && !grounded) {
        if (myAudioSource2 && jumpclip)
            myAudioSource2->playOneShot(jumpclip);
    } else if (!prevGrounded && grounded) {
        // walk has not yet seen the landing, so airTime still holds the whole flight. All of it
        // counts, not just the part over the threshold: 1.5 s with a falldamage of 10 costs 30.
        if (airTime > falltreshold) {
            const float damage = airTime * falldamage * 2.0f;
            Log::info("playercontroller: a hard landing after {:.1f} s in the air costs {:.0f} hit points",
                      airTime, damage);
            Damage(damage);
        }
        const float now = float(Engine::current().time().time());
        // Silent while the first source plays or within 0.8 s of the last landing; silent landings
        // restart that wait too, so a run of small bounces does not rattle.
        if (myAudioSource2 && landclip && !(myAudioSource && myAudioSource->isPlaying()) && now > nextcheck)
            myAudioSource2->playOneShot(landclip);
        nextcheck = now + 0.8f;
    }
}

void playercontroller::setHideWeapons(bool hide) {
    if (inventory)
        inventory->hideweapons = hide;
}

// The ray is the same for both directions: with something of `mask` within 2.2 m overhead, the
// body can neither stand up nor crouch.
void playercontroller::crouchcheck() {
    if (!Physics::raycast(transform().position(), {0, 1, 0}, kHeadroom, mask))
        crouching = !crouching;
}

void playercontroller::Damage(float damage) {
    // A hit of 30 sends 10, which camerarotate turns into 10 x 20 x 0.02 = 4 degrees in a 0.02 s
    // frame.
    if (recoilCamera)
        sendMessage(*recoilCamera, "dorecoil", damage / 3.0f);
    const bool footstepsPlay = myAudioSource && myAudioSource->isPlaying();
    // Tested before the subtraction, so the blow that takes the hit points below zero is still
    // heard and later ones are not.
    if (!footstepsPlay && hitpoints >= 0.0f && myAudioSource2)
        playHurtSound(*myAudioSource2, hurtsounds);
    hitpoints -= damage;
    if (damage > 0.0f) {
        m_painFlash = 1.0f;
        showPainFlash();
    }
}

void playercontroller::fadePainFlash(float unscaledDt) {
    if (m_painFlash <= 0.0f)
        return;
    // Each hit sets the level back to 1, so hits restart the fade and do not add up; after 0.175 s
    // the level is 0.5 and the alpha 0.225.
    m_painFlash = std::max(0.0f, m_painFlash - unscaledDt / kPainFlashSeconds);
    showPainFlash();
}

void playercontroller::showPainFlash() {
    if (!painflashtexture)
        return;
    // Only the alpha is replaced, so the image keeps its own tint.
    glm::vec4 colour = painflashtexture->color();
    colour.a = kPainFlashAlpha * m_painFlash;
    painflashtexture->setColor(colour);
}
