#pragma once

#include <memory>

namespace ww {
class Mesh;
}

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
/// A clump of tall reeds for the water's edge.
std::shared_ptr<ww::Mesh> reeds();
/// A mesh with nothing in it: the far version of small plants, which are not drawn past their distance.
std::shared_ptr<ww::Mesh> nothing();

}  // namespace ForestFlora
