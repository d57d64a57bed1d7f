#pragma once

#include <memory>
#include <vector>

#include "engine/render/InstancedMeshRenderer.h"

namespace ww {
class Scene;
struct Material;
}  // namespace ww

/// The forests' own plants beside the shared tree kinds: the autumn maple, the dead marsh tree, grass
/// tufts and reeds. Made once per process and shared; each stands on the origin for an instanced renderer.
namespace ForestFlora {

/// A broad maple with a wide crown of orange leaves (instance colours shift it to red or gold).
std::shared_ptr<ww::Mesh> maple();
std::shared_ptr<ww::Mesh> mapleLod();
std::shared_ptr<ww::Mesh> mapleFar();
/// A bare grey snag with a few crooked branches, for the marsh.
std::shared_ptr<ww::Mesh> deadTree();
/// Its far and shadow version: three sides to the trunk and its three longest branches.
std::shared_ptr<ww::Mesh> deadTreeLod();
/// A tuft of grass blades about half a metre tall, light at the tips.
std::shared_ptr<ww::Mesh> grassTuft();
/// The tuft from `kGrassLodDistance`: five of its blades, wider (a fan of spikes some 30 pixels tall).
std::shared_ptr<ww::Mesh> grassTuftLod();
/// The tuft from `kGrassFarDistance`: four of its blades, wider still (a speck of a few pixels).
std::shared_ptr<ww::Mesh> grassTuftFar();
/// Metres from which the grass is drawn from its simpler tufts; past `kGrassEnd` it is not drawn.
constexpr float kGrassLodDistance = 12.0f;
constexpr float kGrassFarDistance = 22.0f;
constexpr float kGrassEnd = 45.0f;
/// Grass of `tufts` (instances of `grassTuft`) drawn with `blades` on two new objects of `scene`, neither
/// casting shadows: "Grass" draws the full tufts nearer than `kGrassLodDistance`, darkened where the sun's
/// shadows fall; "GrassFar" the simpler tufts from there to `kGrassEnd`, without the shadow lookup.
/// A far tuft is only a few pixels, but a software rasteriser pays for each thin triangle it sets up and
/// bins (and for each value it interpolates across it, the shadow's among them) about as much as for a big
/// one, so the hundreds in view cost far more than their pixels; and in shade or sun they look alike.
void growGrass(ww::Scene& scene, std::shared_ptr<ww::Material> blades,
               std::vector<ww::InstancedMeshRenderer::Instance> tufts);
/// A clump of tall reeds for the water's edge.
std::shared_ptr<ww::Mesh> reeds();
/// A mesh with nothing in it: the far version of small plants, which are not drawn past their distance.
std::shared_ptr<ww::Mesh> nothing();

}  // namespace ForestFlora
