#pragma once

namespace ww {

class ScriptRunner;

/// Adds the script lines that frame the picture for a screenshot from a camera of their own:
///   view WHO DIST HEIGHT ANGLE    look at WHO from DIST metres away and HEIGHT metres above its origin,
///                                 ANGLE degrees round from its front (90: from its right), following it
///                                 as it moves; the other cameras stand aside until `view-off`
///   view-from X Y Z AT X Y Z      look from a fixed point at another
///   view-hold                     keep the camera where it is and stop following (to see a subject move)
///   view-off                      give the picture back to the game's own cameras
///   place WHO near OTHER DIST ANGLE [HEIGHT]  put WHO DIST metres from OTHER, ANGLE degrees round from
///                                 its front, on the ground there (or HEIGHT metres above it) and facing
///                                 OTHER (the hunter by an animal, to stage a scene)
///   set-active PATH true|false    switch the object at PATH (or WHO) on or off, as a HUD for a clean shot
/// WHO is an object path ("Player"), or NAME#N, the Nth live object named NAME in the order they were made
/// ("Stag#2", "Boar#1"); the view fails when there is none.
void addViewCommands(ScriptRunner& runner);

}  // namespace ww
