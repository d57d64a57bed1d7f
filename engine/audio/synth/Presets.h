#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Synth.h"

namespace ww::synth {

/// The game's sounds as recipes. `seed` varies the noise so repeated sounds (steps, calls) differ.
Recipe uiClick();
Recipe gunshot();         ///< a rifle-like crack with a low thump and a forest echo tail
Recipe machineGunShot();  ///< a shorter, tighter shot for rapid fire
Recipe bowRelease();      ///< string twang and the swish of the arrow
Recipe crossbowShot();    ///< a harder, higher twang with a mechanical clack
Recipe emptyClick();      ///< dry-fire click
Recipe reload();          ///< two mechanical clacks
Recipe weaponSwitch();    ///< cloth rustle and a click
/// Two steps on forest floor per loop; `stepsPerSecond` sets the pace (walk 2, run 3.2, crouch 1.2).
Recipe footstepLoop(float stepsPerSecond = 2.0f, uint32_t seed = 1);
Recipe jump();
Recipe land();
Recipe hurt(int variant = 0);        ///< a grunt; variants 0..3 differ in pitch
Recipe birdCall(uint32_t seed = 1);  ///< a songbird phrase of chirps and a trill
Recipe stagCall();                   ///< a deep bellow
Recipe boarGrunt();
Recipe forestAmbience();  ///< 8 s seamless loop: wind in the leaves and distant birds
Recipe menuMusic();       ///< 8 s seamless loop: a plucked arpeggio over a soft bass
Recipe levelComplete();   ///< a short rising fanfare
Recipe levelFailed();     ///< a short falling phrase

/// Names of the presets above ("uiClick", "gunshot", ..., "footstepWalk", "footstepRun",
/// "footstepCrouch", "climbLoop" (two rung knocks a second), "hurt0".."hurt3").
const std::vector<std::string_view>& presetNames();
/// The clip of preset `name`, rendered once and cached. Unknown names log an error and return null.
AudioClipPtr preset(std::string_view name);

}  // namespace ww::synth
