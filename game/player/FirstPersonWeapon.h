#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class AnimationPlayer;
class AudioSource;
class Camera;
class Routine;
}  // namespace ww
class camerarotate;
class playercontroller;
class weaponselector;

/// The cycle every carried weapon runs each frame: both cameras' fields of view, the magazine count on the
/// selector, grenade and melee actions, the pose (lowered, running, aimed or at rest), the empty magazine,
/// firing and the crosshair; and the reload with its two waits. `bow`, `crossbow`, `machinegun` and
/// `minigun` add their own firing and their differences through the hooks below.
///
/// The weapon object holds this component, an `AnimationPlayer` whose clips animate the model's rig
/// ("ready", "fire", "reload", "hide"), and an `AudioSource`. `model` is the child the pose moves and tilts;
/// the clips key the parts below it, so the two never fight. An `Animator` on the weapon, when there is one,
/// gets the bools "running" and "aiming" every frame, set while the pose is the running or the aimed one
/// (its tilt clips).
class FirstPersonWeapon : public ww::Component {
public:
    /// Local positions of the model at rest, aimed, lowered and running.
    glm::vec3 normalposition{0.0f}, aimposition{0.0f}, retractPos{0.0f, -0.4f, 0.0f}, runposition{0.0f};
    /// Tilt of the model while running, degrees.
    float runXrotation = 20.0f;
    float runYrotation = 0.0f;
    /// Main camera's field of view aimed and not, degrees.
    float aimFOV = 45.0f, normalFOV = 65.0f;
    /// Weapon camera's field of view aimed and not, degrees.
    float weaponaimFOV = 20.0f, weaponnormalFOV = 32.0f;
    /// Targets of the two fields of view.
    float nextField = 65.0f, weaponnextfield = 32.0f;
    /// Pose speed factor.
    float speed = 1.0f;
    /// Camera kick per shot.
    float recoil = 5.0f;
    /// Play speed of the fire clip; the clip's length over it is the time between shots.
    float fireAnimSpeed = 1.1f;
    /// Reserve rounds, rounds in the magazine and the magazine's capacity (set to `currentammo` when the
    /// weapon first starts).
    int ammo = 200;
    int currentammo = 20;
    int clipSize = 20;
    bool canaim = true, canfire = true, canreload = true;
    /// Lowered while a grenade or melee action runs.
    bool retract = false;
    bool isreloading = false;
    bool isaiming = false, lastaiming = false;

    /// The hunter, its body, its selector and the view's pitch component.
    ww::Ref<ww::SceneObject> player;
    ww::Ref<playercontroller> playercontrol;
    ww::Ref<weaponselector> inventory;
    ww::Ref<camerarotate> cameracontroller;
    /// The view's camera and the weapon camera drawn over it.
    ww::Ref<ww::Camera> mainCamera, weaponCamera;
    /// The child the pose moves and tilts.
    ww::Ref<ww::SceneObject> model;
    /// The grenade-throw and melee companions: activated and sent "throwstuff" / "melee".
    ww::Ref<ww::SceneObject> throwCompanion, meleeCompanion;
    ww::Ref<ww::AudioSource> audioSource;
    ww::AudioClipPtr readySound, fireSound, reloadSound, emptySound;
    /// Clip names of the animation player.
    std::string readyAnim = "ready", fireAnim = "fire", reloadAnim = "reload", hideAnim = "hide";

    /// Starts a reload when no clip plays, reloading is allowed and none runs.
    virtual void reload();
    /// Plays the hide clip ("doRetract").
    void doRetract();
    /// Nothing: the weapons answer "doNormal" and "pickAmmo" only so the selector's messages arrive.
    void doNormal();
    void pickAmmo(int reserve);

    const ww::OperationTable* operations() const override;
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

protected:
    enum class Pose { Lowered, Running, Aimed, AtRest };

    ww::AnimationPlayer* animations() const;
    bool animationPlays() const;
    float now() const;
    /// Plays `clip` once on the weapon's source at `pitch`.
    void playSound(const ww::AudioClipPtr& clip, float pitch = 1.0f);
    /// Moves the model back by a random amount in [near, far] metres.
    void kick(float near, float far);
    /// Plays `anim` and `sound` and runs the reload routine over the clip's length, when a reload may start.
    void startReload(const std::string& anim, const ww::AudioClipPtr& sound);
    /// The reload routine: waits `waitTime` x `firstWait`, refills, then waits the rest.
    ww::Routine setreload(float waitTime);

    /// Fires one shot.
    virtual void fire() = 0;
    /// The gates of a weapon that has just been taken out.
    virtual void onReady() = 0;
    /// The guns' reload button and spread; before the grenade step.
    virtual void gunStep() {}
    /// What the pose just chosen means for this weapon's gates.
    virtual void onPose(Pose pose) { (void)pose; }
    /// After the pose: the bow's aim routine.
    virtual void afterPose() {}
    /// Before the firing step: the spinning gun's barrels.
    virtual void beforeFire() {}
    /// When the magazine has been refilled.
    virtual void onRefilled() {}
    /// Whether the crosshair shows while the weapon can fire.
    virtual bool crosshairShown() const = 0;
    /// The gate grenade and melee actions share with firing.
    virtual bool& actionGate() { return canfire; }
    /// Fraction of the reload clip waited before the magazine is refilled.
    virtual float firstWait() const { return 0.6f; }

private:
    void start();
    void blendFieldsOfView(float dt);
    void grenadeAndMelee();
    ww::Routine companionAction(ww::Ref<ww::SceneObject> companion, std::string message);
    void pose(float dt);
    void emptyMagazine();
    void showCrosshair();

    bool m_startedOnce = false;
};
