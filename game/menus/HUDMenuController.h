#pragma once

#include "engine/core/Ref.h"
#include "game/menus/IMenuController.h"

namespace ww {
class Image;
class SceneObject;
class Text;
}  // namespace ww
class GameMaster;
class camerarotate;
class playercontroller;
class playerrotate;

/// The in-level screen: health bar, time and animal-count labels (written by the level master), the fire,
/// zoom and reload buttons, the pause button and, on a touch screen, the movement and look controls. It is
/// where a level ends: the level master's completion, failure and time-out events switch from it to the
/// level-complete screen (after 2 s of game time), the level-failed screen (after 0.3 s) or the extra-time
/// offer (at once), each through the menu stack behind the loading panel the event chooses.
///
/// The fire, zoom and reload inputs of the desktop and the game controller ("Fire", "Zoom" or "Aim",
/// "Reload") take the same way as the on-screen buttons, and act only once the level master is found.
class HUDMenuController : public IMenuController {
public:
    /// Shows the touch controls from the start (the `--touch` flag); they also appear at the first touch.
    static inline bool showTouchControls = false;

    ww::Ref<GameMaster> _gameMaster;
    ww::Ref<playercontroller> _playercontroller;
    /// Last health fraction shown (hit points / 1000).
    float _PlayerHealth = 1.0f;
    ww::Ref<ww::Image> healthbar;
    ww::Ref<ww::Image> painflashtexture;
    /// Grenade and ammunition counts and the crosshair, written and shown by the weapons.
    ww::Ref<ww::Text> grenadeText, ammoText;
    ww::Ref<ww::SceneObject> AIM;
    /// Time left and animals left, written by the level master.
    ww::Ref<ww::Text> TimeLabel, BeastsLabel;
    ww::Ref<IMenuController> LevelComplete;
    ww::Ref<IMenuController> LevelFailed;
    ww::Ref<IMenuController> FreeTimeWatchAd;
    /// The zoom button, shown or hidden by the look.
    ww::Ref<ww::SceneObject> TapOnZoomButton;
    ww::Ref<playerrotate> player_rotate;
    ww::Ref<camerarotate> camera_rotate;
    /// The joystick, look pad and buttons of a touch screen; hidden on a desktop until a finger touches.
    ww::Ref<ww::SceneObject> touchControls;

    /// Chooses the pause panel and freezes the look; the switch to the pause screen is the button's.
    void Pause();
    /// Time runs again; the look comes back after 0.8 s of game time.
    void Resume();
    void FirePressed();
    void FireReleased();
    void ZoomPressed();
    void ReloadingPRessed();
    void ReloadingUnpressed();
    void OnLevelComplete() override;
    void OnLevelFailed() override;
    void OnFreeTimeWatchVideo() override;
    void ActiveComplete();
    void ActiveFail();
    void ActiveWatchVideo();
    void RotateDisable();
    void RotateEnable();

    /// The HUD that is enabled and shown now, or null; kept in the engine's live lists, so it costs nothing
    /// to ask every frame.
    static HUDMenuController* shown();

    const ww::OperationTable* operations() const override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    /// Finds what is missing, refreshes the health bar and passes on the desktop's fire, zoom and reload;
    /// replaces the base step, so the back key does not act here.
    void onUpdate() override;

private:
    void findMissing();
    void refreshHealth();
    void readControls();
    /// Puts the touch controls on the side the left-handed comfort setting asks for, as soon as it changes.
    void placeTouchControls();
    void setRotate(bool enabled);

    bool m_touchMirrored = false;
};
