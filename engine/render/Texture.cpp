/*
 * Keeps a picture on the CPU and brings its GL copy up to date when glId is called. Setting pixels
 * only raises a version number, so several changes between two uses cost one upload. A new context
 * generation makes a new GL name and uploads again.
 */
#include "engine/render/Texture.h"

#include <cassert>

#include "engine/render/GpuContext.h"
#include "engine/render/GpuObjects.h"

namespace ww {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, Filter filter, bool repeat)
    : m_width(width), m_height(height), m_pixels(std::move(rgba)), m_filter(filter), m_repeat(repeat) {
    // The cast comes first so that the product is worked out in size_t and cannot overflow an int.
    assert(width >= 1 && height >= 1 && m_pixels.size() == size_t(width) * height * 4);
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return std::make_shared<Texture>(1, 1, std::vector<uint8_t>{r, g, b, a}, Filter::Nearest, true);
}

void Texture::setPixels(std::vector<uint8_t> rgba) {
    assert(rgba.size() == m_pixels.size());
    m_pixels = std::move(rgba);
    ++m_version;
}

unsigned int Texture::glId() const {
    const uint32_t generation = GpuContext::generation();
    if (generation == 0)
        return 0;
    if (!m_gpu || m_gpu->generation != generation) {
        m_gpu = std::make_unique<GpuTexture>();
        m_gpu->generation = generation;
        glGenTextures(1, &m_gpu->id);
        // m_version starts at 1, so 0 forces an upload into the new name.
        m_uploadedVersion = 0;
    }
    if (m_uploadedVersion == m_version)
        return m_gpu->id;
    m_uploadedVersion = m_version;
    // The texture stays bound after an upload but is not bound when nothing changed, so callers
    // must bind the name themselves.
    glBindTexture(GL_TEXTURE_2D, m_gpu->id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up top row first; texture coordinate v = 0 is then the picture's top, as the UI expects.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 m_pixels.data());
    const bool linear = m_filter == Filter::Linear;
    if (linear)
        glGenerateMipmap(GL_TEXTURE_2D);
    // The mipmap filter needs the levels generated above; without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = m_repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return m_gpu->id;
}

}  // namespace ww
