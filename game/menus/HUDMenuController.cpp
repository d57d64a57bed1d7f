/*
 * Turns input, on-screen buttons and level-end events into changes of shared state: the static
 * firing, zooming and reloading flags of the level master and the loading panel index. Each frame
 * it looks for references still missing, then copies the hunter's hit points to the health bar,
 * then reads the controls. A level's end picks its panel at once and reaches the next screen
 * through a named, delayed call. Enabling and disabling maintain the live list that `shown` reads.
 */
#include "game/menus/HUDMenuController.h"

#include "engine/core/OperationTable.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameMaster.h"
#include "game/menus/LoadingScript.h"
#include "game/player/ComfortSettings.h"
#include "game/player/camerarotate.h"
#include "game/player/playercontroller.h"
#include "game/player/playerrotate.h"

namespace {
ww::Engine& engine() {
    return ww::Engine::current();
}
}  // namespace

const ww::OperationTable* HUDMenuController::operations() const {
    // `invoke` is given "ActiveComplete", "ActiveFail", "ActiveWatchVideo" and "RotateEnable" as
    // strings in this class, so a renamed entry must be renamed there too.
    static const ww::OperationTable table = ww::OperationTable(IMenuController::operations())
                                                .add("ActiveComplete", &HUDMenuController::ActiveComplete)
                                                .add("ActiveFail", &HUDMenuController::ActiveFail)
                                                .add("ActiveWatchVideo", &HUDMenuController::ActiveWatchVideo)
                                                .add("RotateEnable", &HUDMenuController::RotateEnable)
                                                .add("RotateDisable", &HUDMenuController::RotateDisable);
    return &table;
}

// Sets only the panel index and the look; the time scale is not changed here.
void HUDMenuController::Pause() {
    LoadingScript::Loading_Index = 2;
    setRotate(false);
}

void HUDMenuController::Resume() {
    LoadingScript::Loading_Index = 0;
    // Time must run again before the delayed call can come due, because its 0.8 s are counted in
    // game time.
    engine().time().setTimeScale(1.0f);
    invoke("RotateEnable", 0.8f);
}

void HUDMenuController::FirePressed() {
    // The flag is static, so the reference serves only as a gate: a press made before a level
    // master is found is dropped.
    if (_gameMaster)
        GameMaster::isFiring = true;
}
void HUDMenuController::FireReleased() {
    if (_gameMaster)
        GameMaster::isFiring = false;
}
void HUDMenuController::ZoomPressed() {
    if (_gameMaster)
        GameMaster::isZooming = !GameMaster::isZooming;
}
void HUDMenuController::ReloadingPRessed() {
    if (_gameMaster)
        GameMaster::isReloading = true;
}
void HUDMenuController::ReloadingUnpressed() {
    if (_gameMaster)
        GameMaster::isReloading = false;
}

void HUDMenuController::OnLevelComplete() {
    // The panel index is set now, but the switch that uses it comes 2 s later; anything that
    // writes the index in between changes the panel.
    LoadingScript::Loading_Index = 1;
    invoke("ActiveComplete", 2.0f);
}

void HUDMenuController::OnLevelFailed() {
    LoadingScript::Loading_Index = 3;
    ww::Log::info("level fail");
    invoke("ActiveFail", 0.3f);
}

void HUDMenuController::OnFreeTimeWatchVideo() {
    ww::Log::info("watch video");
    invoke("ActiveWatchVideo", 0.0f);
}

void HUDMenuController::ActiveComplete() {
    SwitchNextMenu(LevelComplete.get());
}
void HUDMenuController::ActiveFail() {
    SwitchNextMenu(LevelFailed.get());
}
void HUDMenuController::ActiveWatchVideo() {
    SwitchNextMenu(FreeTimeWatchAd.get());
}

void HUDMenuController::RotateDisable() {
    setRotate(false);
}
void HUDMenuController::RotateEnable() {
    setRotate(true);
}

// Either reference may still be null, for instance before the first update has searched for it,
// and the other is then switched alone.
void HUDMenuController::setRotate(bool enabled) {
    if (player_rotate)
        player_rotate->setEnabled(enabled);
    if (camera_rotate)
        camera_rotate->setEnabled(enabled);
}

HUDMenuController* HUDMenuController::shown() {
    const auto& huds = engine().live().of<HUDMenuController>();
    return huds.empty() ? nullptr : huds.front();
}

void HUDMenuController::onEnable() {
    engine().live().add(*this);
    engine().time().setTimeScale(1.0f);
    // The hunter is looked up here as well as in `onUpdate`, so that the bar can be right from the
    // moment the screen appears.
    if (!_playercontroller)
        _playercontroller = ww::findObjectOfType<playercontroller>();
    refreshHealth();
    engine().device().setSleepTimeout(ww::Device::SleepTimeout::Never);
}

void HUDMenuController::onDisable() {
    engine().live().remove(*this);
}

void HUDMenuController::onStart() {
    engine().time().setTimeScale(1.0f);
    if (!_gameMaster)
        _gameMaster = ww::findObjectOfType<GameMaster>();
}

void HUDMenuController::onUpdate() {
    // The search comes first so that a reference found in this frame already serves the health bar
    // and the controls.
    findMissing();
    refreshHealth();
    readControls();
}

void HUDMenuController::findMissing() {
    if (!_playercontroller)
        _playercontroller = ww::findObjectOfType<playercontroller>();
    if (!_gameMaster)
        _gameMaster = ww::findObjectOfType<GameMaster>();
    if (!player_rotate)
        player_rotate = ww::findObjectOfType<playerrotate>();
    if (!camera_rotate)
        camera_rotate = ww::findObjectOfType<camerarotate>();
}

void HUDMenuController::refreshHealth() {
    if (!_playercontroller)
        return;
    // 500 hit points fill half the bar. The value is not clamped here, so more than 1000 gives a
    // fraction above 1.
    _PlayerHealth = _playercontroller->hitpoints / 1000.0f;
    if (healthbar)
        healthbar->setFillAmount(_PlayerHealth);
}

void HUDMenuController::readControls() {
    const ww::VirtualInput& input = engine().virtualInput();
    if (input.buttonDown("Fire"))
        FirePressed();
    if (input.buttonUp("Fire"))
        FireReleased();
    // Zoom toggles; holding aim zooms while it is held.
    if (input.buttonDown("Zoom") || input.buttonDown("Aim") || input.buttonUp("Aim"))
        ZoomPressed();
    if (input.buttonDown("Reload"))
        ReloadingPRessed();
    if (input.buttonUp("Reload"))
        ReloadingUnpressed();
    if (!engine().input().touches().empty())
        showTouchControls = true;
    if (touchControls && touchControls->activeSelf() != showTouchControls)
        touchControls->setActive(showTouchControls);
    placeTouchControls();
}

void HUDMenuController::placeTouchControls() {
    // Mirroring is relative to the present layout, so it must run once per change of the setting.
    // `m_touchMirrored` records which side the controls are on, starting from the unmirrored
    // layout.
    if (!touchControls || m_touchMirrored == ComfortSettings::leftHandedTouch())
        return;
    for (ww::Transform* child : touchControls->transform().children())
        if (auto* rect = child->sceneObject().getComponent<ww::RectTransform>())
            rect->mirrorHorizontally();
    m_touchMirrored = !m_touchMirrored;
}
