/*
 * Owns the GL objects behind meshes, textures and render targets, and reads finished pixels back.
 * Each object carries the context generation it was made in, and its destructor calls GL only
 * while that generation is current. For a mesh, `prepare` creates or refreshes the buffers and
 * records the vertex layout in the vertex array; `bindInstances` then adds per-instance attributes
 * to that same array before an instanced draw.
 */
#include "engine/render/GpuObjects.h"

#include <cstddef>
#include <cstring>

#include "engine/render/GpuContext.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Mesh.h"

namespace ww {

// Objects from a lost or ended context are simply forgotten: the context took them with it.

GpuMesh::~GpuMesh() {
    if (!GpuContext::alive(generation))
        return;
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    if (jointBuffer)
        glDeleteBuffers(1, &jointBuffer);
}

GpuMesh* GpuMesh::prepare(const Mesh& mesh) {
    const uint32_t generation = GpuContext::generation();
    if (generation == 0 || mesh.indices.empty())
        return nullptr;
    GpuMesh* gpu = mesh.gpu();
    // Generation and version must both match: the first shows the GL names are still valid, the
    // second that the uploaded data is current.
    if (gpu && gpu->generation == generation && gpu->version == mesh.version())
        return gpu;
    // A mesh that only changed keeps its GL names and is uploaded into them again; new names are
    // made only for a first upload or a new context.
    if (!gpu || gpu->generation != generation) {
        auto fresh = std::make_unique<GpuMesh>();
        fresh->generation = generation;
        glGenVertexArrays(1, &fresh->vao);
        glGenBuffers(1, &fresh->vbo);
        glGenBuffers(1, &fresh->ibo);
        // The raw pointer is taken before the move, which leaves `fresh` empty. The mesh owns the
        // result, so callers must not delete it.
        gpu = fresh.get();
        mesh.setGpu(std::move(fresh));
    }
    gpu->version = mesh.version();
    gpu->indexCount = GLsizei(mesh.indices.size());
    // The vertex array must be bound first, because it records the index buffer binding and the
    // attribute layout set below.
    glBindVertexArray(gpu->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(Vertex);
    const struct {
        GLuint location;
        GLint size;
        size_t offset;
    } attributes[] = {{0, 3, offsetof(Vertex, position)},
                      {1, 3, offsetof(Vertex, normal)},
                      {2, 4, offsetof(Vertex, color)},
                      {3, 2, offsetof(Vertex, uv)}};
    // Each pointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment, so binding
    // the joint buffer later does not disturb these four.
    for (const auto& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(a.offset));
    }
    // Joints are used only when there is exactly one per vertex; otherwise the attribute would
    // read past the end of its buffer or mismatch vertices.
    if (mesh.joints.size() == mesh.vertices.size()) {
        if (!gpu->jointBuffer)
            glGenBuffers(1, &gpu->jointBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, gpu->jointBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.joints.size() * sizeof(float)), mesh.joints.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(9);
        glVertexAttribPointer(9, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
    } else {
        // The vertex array may still have this attribute enabled from an earlier upload that had
        // joints.
        glDisableVertexAttribArray(9);
    }
    // Unbinding keeps later index buffer bindings from being recorded in this mesh's vertex array.
    glBindVertexArray(0);
    return gpu;
}

void GpuMesh::bindInstances(GLuint buffer, size_t offset) const {
    using Instance = InstancedMeshRenderer::Instance;
    // The vertex array stays bound on return, ready for the draw. Since it keeps these pointers,
    // call this again whenever the buffer or offset changes.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const GLsizei stride = sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(4 + column);
        // A matrix attribute takes four slots, one per column, each 16 bytes after the last:
        // column 2 goes to location 6, 32 bytes into the matrix.
        glVertexAttribPointer(
            4 + column, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(offset + offsetof(Instance, matrix) + column * sizeof(glm::vec4)));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(4 + column, 1);
    }
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset + offsetof(Instance, color)));
    glVertexAttribDivisor(8, 1);
}

Bitmap readFramebuffer(int width, int height) {
    Bitmap image{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    // Makes GL write rows without padding, as `Bitmap` stores them, whatever alignment was set
    // before. The setting stays in force afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL rows run bottom up; images run top down.
    const size_t row = size_t(width) * 4;
    std::vector<uint8_t> swap(row);
    // Swaps rows from the outside in and stops halfway, since going on would undo the flip. With 5
    // rows, 0 swaps with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = &image.rgba[size_t(y) * row];
        uint8_t* b = &image.rgba[size_t(height - 1 - y) * row];
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return image;
}

GpuTexture::~GpuTexture() {
    if (GpuContext::alive(generation))
        glDeleteTextures(1, &id);
}

GpuRenderTarget::~GpuRenderTarget() {
    if (!GpuContext::alive(generation))
        return;
    // Attachments have their own names, so deleting the framebuffer does not free them; the
    // texture and renderbuffer are deleted separately.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &color);
    glDeleteRenderbuffers(1, &depth);
}

}  // namespace ww
