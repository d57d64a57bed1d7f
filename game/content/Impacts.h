#pragma once

namespace ww {
struct Template;
}

/// What a bullet or a blade leaves where it strikes, one template per surface kind: a small ragged mark lying
/// on the surface (the template's up axis is the surface normal) and a burst thrown off it, gone after a
/// while.
namespace Impacts {

/// Bare ground and untagged surfaces: a dark scorch.
const ww::Template& ground();
/// "wood": a pale splintered hole.
const ww::Template& wood();
/// "metal": a bright dent.
const ww::Template& metal();
/// "concrete": a grey chip.
const ww::Template& concrete();
/// "water": a pale ring on the surface.
const ww::Template& water();
/// "glass": a white star.
const ww::Template& glass();
/// "flesh": a splash of blood.
const ww::Template& blood();
/// A knife's cut in flesh: a long dark gash.
const ww::Template& slash();

}  // namespace Impacts
