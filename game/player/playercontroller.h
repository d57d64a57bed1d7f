#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class Animator;
class AudioSource;
class CharacterCapsule;
class Image;
}  // namespace ww
class HUDMenuController;
class weaponselector;

/// The hunter's first-person body, on the object tagged "Player": walks and runs with the "Horizontal" and
/// "Vertical" axes along the view's yaw, crouches with "Crouch" when there is headroom, jumps with "Jump"
/// at most once per `jumpinterval`, falls under `gravity`, climbs ladders while a `Ladder` says it is on
/// one, takes fall damage after long falls, keeps the hit points, plays footstep, take-off, landing and
/// hurt sounds, feeds the bobbing animators of the weapon and the head, and lowers the view when crouched.
///
/// It moves through the `CharacterCapsule` on its object, whose position is the hunter's feet. The level
/// master and the HUD read `hitpoints`; damage arrives through the message "Damage" (float).
class playercontroller : public ww::Component {
public:
    /// The view camera; its yaw steers walking and its local height follows the stance.
    ww::Ref<ww::SceneObject> mycamera;
    /// Upward speed of a jump, m/s.
    float jumpHeight = 2.0f;
    /// Seconds between jumps, counted from the last airborne frame. [Limit: >= 0]
    float jumpinterval = 1.5f;
    /// Game time before which no jump starts, seconds.
    float nextjump = 1.2f;
    /// Remaining hit points; may go below 0.
    float hitpoints = 1000.0f;
    /// Hurt sounds; entry 0 holds the one played last, so no sound plays twice in a row. [Limit: >= 2]
    std::vector<ww::AudioClipPtr> hurtsounds;
    /// The object whose look component hears "dorecoil" when the body is hurt.
    ww::Ref<ww::SceneObject> recoilCamera;
    /// Downward acceleration, m/s².
    float gravity = 20.0f;
    /// Walking speed, m/s; the body starts at it.
    float normalspeed = 4.0f;
    /// Running speed, m/s.
    float runspeed = 8.0f;
    /// Crouched speed, m/s.
    float crouchspeed = 1.0f;
    /// Capsule height standing and crouched, metres.
    float normalHeight = 2.0f;
    float crouchHeight = 1.0f;
    /// Local height of the view camera standing and crouched, metres.
    float camerahighposition = 1.75f;
    float cameralowposition = 0.9f;
    /// Damping time of the animators' "speed" parameter, seconds.
    float dampTime = 2.0f;
    /// Ladder speed, m/s.
    float climbspeed = 2.0f;
    /// Fall-damage factor: a hard landing costs airTime x falldamage x 2 hit points.
    float falldamage = 0.0f;
    /// Seconds in the air that do no harm.
    float falltreshold = 2.0f;
    /// Looping source for footsteps and climbing; also plays the jump clip at a jump.
    ww::Ref<ww::AudioSource> myAudioSource;
    /// One-shot source for take-off, landing and hurt sounds.
    ww::Ref<ww::AudioSource> myAudioSource2;
    ww::AudioClipPtr walkloop, runloop, crouchloop, climbloop;
    ww::AudioClipPtr jumpclip, landclip;
    /// Objects whose animators ("jump", "grounded", "speed") bob the weapon and the head.
    ww::Ref<ww::SceneObject> weaponroot, head;
    /// Layers that block standing up.
    uint32_t mask = 0xffffffffu;
    /// The in-level HUD, looked up again every frame until found; the source of the pain-flash image.
    ww::Ref<HUDMenuController> hudMenuController;
    /// The HUD's pain-flash image, hidden when the body is enabled; null when there is none.
    ww::Ref<ww::Image> painflashtexture;

    // Run-time state, read and written by the weapons, the ladder and tests.
    ww::Ref<ww::SceneObject> reference;
    float speed = 4.0f;
    bool running = false;
    bool crouching = false;
    bool canrun = true, canrun2 = true, canclimb = true;
    glm::vec3 forward{0, 0, -1}, right{1, 0, 0};
    glm::vec3 moveDirection{0.0f};
    glm::vec3 targetDirection{0.0f}, targetVelocity{0.0f}, addVector{0.0f};
    glm::vec3 localvelocity{0.0f};
    float cameranextposition = 1.75f;
    float cameranewpositionY = 1.75f;
    glm::vec3 cameranewposition{0.0f};
    /// Set by a ladder while the hunter is inside its trigger.
    bool climbladder = false;
    glm::vec3 ladderposition{0.0f}, ladderforward{0, 0, -1}, climbdirection{0, 1, 0};
    float airTime = 0.0f;
    bool prevGrounded = false;
    float nextcheck = 0.0f;
    ww::Ref<ww::Animator> weaponanimator, headanimator;
    ww::Ref<ww::CharacterCapsule> controller;
    ww::Ref<weaponselector> inventory;

    /// Takes `damage` hit points: kicks the view, plays a hurt sound unless footsteps play or the hit
    /// points are already negative, and subtracts the damage in any case; a positive `damage` flashes the
    /// HUD's pain-flash image, which fades out within a moment.
    void Damage(float damage);
    /// Toggles `crouching` when nothing on `mask` lies within 2.2 m above the feet.
    void crouchcheck();

    const ww::OperationTable* operations() const override;
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void findHud();
    void followView();
    void climb(float h, float v, float dt);
    void walk(float h, float v, float dt);
    void jumpOrNot();
    void footsteps();
    void animate();
    void setBoth(const char* parameter, bool value);
    void applyCameraHeight(float dt);
    void takeOffAndLanding();
    void setHideWeapons(bool hide);
    /// Fades the pain flash by `unscaledDt` seconds of the real clock.
    void fadePainFlash(float unscaledDt);
    /// Gives the pain-flash image the alpha of the flash's strength.
    void showPainFlash();

    /// The pain flash's strength: 1 right after a hit, 0 when faded out.
    float m_painFlash = 0.0f;
};
