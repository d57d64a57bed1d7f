#pragma once

#include <cstdint>

namespace ww {

/// Which GL context GPU objects belong to. Meshes, textures and render targets remember the generation they
/// were made in: a different one means the context was lost or replaced and they must be made again, and a
/// zero means no renderer exists, so nothing may call GL.
class GpuContext {
public:
    /// Non-zero while a renderer's context is current.
    static uint32_t generation();
    /// A new context became current (the renderer starts); returns its generation.
    static uint32_t begin();
    /// The context is gone (the renderer stops or the context was lost).
    static void end();
    /// Whether an object made in `generation` can still be used and deleted.
    static bool alive(uint32_t generation) {
        return generation != 0 && generation == GpuContext::generation();
    }
};

}  // namespace ww
