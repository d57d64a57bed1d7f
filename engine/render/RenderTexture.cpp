/*
 * Manages the colour texture, depth buffer and framebuffer behind an off-screen picture.
 * bindForDrawing makes them on demand and stamps them with the current context generation. glId
 * and readPixels check that stamp and create nothing, so they give 0 or an empty bitmap until a
 * bind has made the target in the living context.
 */
#include "engine/render/RenderTexture.h"

#include <cassert>

#include "engine/render/GpuContext.h"
#include "engine/render/GpuObjects.h"

namespace ww {

RenderTexture::RenderTexture(int width, int height) : m_width(width), m_height(height) {
    assert(width >= 1 && height >= 1);
}

RenderTexture::~RenderTexture() = default;

unsigned int RenderTexture::glId() const {
    return m_gpu && GpuContext::alive(m_gpu->generation) ? m_gpu->color : 0;
}

bool RenderTexture::bindForDrawing() const {
    const uint32_t generation = GpuContext::generation();
    if (generation == 0)
        return false;
    if (m_gpu && m_gpu->generation == generation) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_gpu->framebuffer);
        return true;
    }
    // Names stamped with another generation mean nothing in this context, so the whole set is made
    // anew.
    m_gpu = std::make_unique<GpuRenderTarget>();
    m_gpu->generation = generation;
    glGenTextures(1, &m_gpu->color);
    glBindTexture(GL_TEXTURE_2D, m_gpu->color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 exists, and GL's default minifying filter expects mipmaps, so without this the
    // texture would be incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &m_gpu->depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_gpu->depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_width, m_height);
    glGenFramebuffers(1, &m_gpu->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_gpu->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_gpu->color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_gpu->depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

Bitmap RenderTexture::readPixels() const {
    if (!m_gpu || !GpuContext::alive(m_gpu->generation))
        return {};
    glBindFramebuffer(GL_FRAMEBUFFER, m_gpu->framebuffer);
    Bitmap image = readFramebuffer(m_width, m_height);
    // Leaves the window's framebuffer bound, not the previous one; a caller drawing elsewhere must
    // bind again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

}  // namespace ww
