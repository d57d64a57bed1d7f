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
    enum class Filter { Nearest, Linear };

    /// `rgba` holds width * height * 4 bytes, top row first. [Limit: width, height >= 1]
    Texture(int width, int height, std::vector<uint8_t> rgba, Filter filter = Filter::Linear,
            bool repeat = true);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A texture of one colour (0-255 per channel).
    static std::shared_ptr<Texture> solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<uint8_t>& pixels() const { return m_pixels; }
    /// Replaces the pixels (same size) and uploads them again on next use.
    void setPixels(std::vector<uint8_t> rgba);
    Filter filter() const { return m_filter; }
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
