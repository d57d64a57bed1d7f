#pragma once

#include <memory>

#include "game/content/Forests.h"

namespace ww {
class Mesh;
}

/// The game's plant and stone meshes, one of each kind, made once per process and shared by every scene
/// that draws them (the menu clearing, the forests, the sandboxes, the benchmarks). Each stands on the
/// origin and is meant for an instanced renderer or a shared MeshRenderer.
namespace ForestModels {

/// The full-detail tree of `kind`.
std::shared_ptr<ww::Mesh> tree(TreeKind kind);
/// Its far and shadow version, a few triangles.
std::shared_ptr<ww::Mesh> treeLod(TreeKind kind);
/// Its version for farther still, fewer triangles again.
std::shared_ptr<ww::Mesh> treeFar(TreeKind kind);
/// A grey boulder about 2 m across and 1.3 m high; scale it per instance.
std::shared_ptr<ww::Mesh> rock();
/// A low green shrub about 1.4 m across.
std::shared_ptr<ww::Mesh> bush();
/// Its far and shadow version.
std::shared_ptr<ww::Mesh> bushLod();
/// Its version for farther still.
std::shared_ptr<ww::Mesh> bushFar();

}  // namespace ForestModels
