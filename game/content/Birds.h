#pragma once

namespace ww {
struct Template;
}

/// The game's birds as templates, low-poly like the rest of the forest: a round body, a head with a beak,
/// two wings that flap from the shoulder, a fanned tail and thin legs. Each root faces -Z with its feet at
/// its origin, carries an AnimationPlayer with the clips its behaviour plays, and a hit box tagged "flesh"
/// round its body (a box on a ground bird's body, a sphere on a flying bird's root) that the hunter's
/// bullets and arrows hit.
namespace Birds {

/// A cock pheasant: copper body, dark green head with a red wattle, long barred tail. A ground bird
/// (`BirdAIScript` on an agent) with "idle3" (pecking), "walk", "glide" and "fly" (the flush: it rises a
/// couple of metres and beats its wings). It idles until its builder sets its way points, escape point
/// and state. Shot, it leaves `shotPheasant()`.
const ww::Template& pheasant();
/// A crow of a passing flock (`FlyingBirdAI`): black, with "fly" and "deathGoToFall". It heads for the
/// scene's object tagged "Pos" and goes at any trigger tagged "Desert" that it flies into.
/// Shot, it leaves `fallingCrow()`.
const ww::Template& crow();
/// A swallow circling over water (`RandomPositionScript`) with "fly" playing; its builder sets its box.
const ww::Template& swallow();

/// A buzzard soaring high over the woods under `AttackScript`: "walk" is its glide with a slow beat now and
/// then; slow while it turns onto a new heading, faster between. It keeps the height it is placed at, so
/// place it above everything it can reach. Shot, it leaves `fallingBuzzard()`.
const ww::Template& buzzard();
/// A raven roaming high under `RunningScript`: unhurried beats ("walk") until the hunter fires near it,
/// then fast ones ("run") as it flees. Like the buzzard it keeps its height. Shot, it leaves
/// `fallingRaven()`.
const ww::Template& raven();

/// A shot crow falling (`BirdDeadScript` on a rigid body) tumbling in "inAirDeathGoToFall"; gone when it
/// lands or after 5 s.
const ww::Template& fallingCrow();
/// A shot buzzard and a shot raven falling, as the crow does.
const ww::Template& fallingBuzzard();
const ww::Template& fallingRaven();
/// A shot pheasant: a rigid body that drops from where the bird was (from the air when shot in its flush),
/// tipping onto its side in "shotDown"; it settles on the ground and lies there 20 s, fading out at the end.
const ww::Template& shotPheasant();

}  // namespace Birds
