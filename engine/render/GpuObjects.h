#pragma once

// The GL side of meshes, textures and render targets. Kept together and out of the public headers so only
// the renderer's sources see GL types.

#include <epoxy/gl.h>

#include <cstdint>

#include "engine/render/Bitmap.h"

namespace ww {

class Mesh;

/// A mesh's vertex array, vertex and index buffers in one context generation.
struct GpuMesh {
    uint32_t generation = 0;
    uint32_t version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLuint jointBuffer = 0;  // a jointed mesh's joint per vertex (attribute 9), 0 for others
    GLsizei indexCount = 0;

    ~GpuMesh();
    /// The up-to-date GPU copy of `mesh`, uploading it first when missing, stale or from a lost context.
    /// Null when no context exists or the mesh is empty.
    static GpuMesh* prepare(const Mesh& mesh);
    /// Points the per-instance attributes (matrix at 4-7, colour at 8) at `buffer` from byte `offset`.
    void bindInstances(GLuint buffer, size_t offset) const;
};

struct GpuTexture {
    uint32_t generation = 0;
    GLuint id = 0;
    ~GpuTexture();
};

struct GpuRenderTarget {
    uint32_t generation = 0;
    GLuint framebuffer = 0, color = 0, depth = 0;
    ~GpuRenderTarget();
};

/// Reads `width` x `height` pixels from the bound read framebuffer's origin, top row first.
Bitmap readFramebuffer(int width, int height);

}  // namespace ww
