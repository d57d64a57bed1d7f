#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace ww {

struct GpuTexture;

/// An RGBA8 picture for materials and the UI, kept on the CPU so it can be uploaded again after a lost
/// context. The GPU copy is made on first use while a renderer exists.
class Texture {
public:
    /// Nearest keeps pixel art crisp; Linear smooths and uses mipmaps when minified.
    enum class Filter { Nearest, Linear };

    /// `rgba` holds width * height * 4 bytes, top row first. [Limit: width, height >= 1]
    Texture(int width, int height, std::vector<uint8_t> rgba, Filter filter = Filter::Linear,
            bool repeat = true);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A texture of one colour (0-255 per channel).
    static std::shared_ptr<Texture> solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

    /// Size in pixels.
    int width() const { return m_width; }
    int height() const { return m_height; }
    /// The CPU copy: width * height * 4 bytes, top row first.
    const std::vector<uint8_t>& pixels() const { return m_pixels; }
    /// Replaces the pixels (same size) and uploads them again on next use.
    void setPixels(std::vector<uint8_t> rgba);
    Filter filter() const { return m_filter; }
    /// Whether texture coordinates outside 0-1 wrap around (else they clamp to the edge).
    bool repeat() const { return m_repeat; }

    /// The GL texture name, uploading first if needed; 0 without a renderer. For ImGui images in the UI.
    unsigned int glId() const;

private:
    int m_width, m_height;
    std::vector<uint8_t> m_pixels;
    Filter m_filter;
    bool m_repeat;
    mutable uint32_t m_uploadedVersion = 0;
    uint32_t m_version = 1;
    mutable std::unique_ptr<GpuTexture> m_gpu;
};

}  // namespace ww
