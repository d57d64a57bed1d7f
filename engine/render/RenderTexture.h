#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace ww {

struct GpuRenderTarget;

/// An off-screen picture a camera can draw into (`Camera::targetTexture`), e.g. a forest view on a menu
/// card. The GPU side exists only while a renderer does and is made again after a lost context.
class RenderTexture {
public:
    /// [Limit: width, height >= 1]
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    /// Size in pixels.
    int width() const { return m_width; }
    int height() const { return m_height; }

    /// The GL name of the colour texture (for ImGui images), 0 without a renderer or before first drawn.
    unsigned int glId() const;
    /// The pixels last drawn, top row first; empty without a renderer.
    Bitmap readPixels() const;

    /// Renderer use: binds the framebuffer, making it first if needed. False without a GL context.
    bool bindForDrawing() const;

private:
    int m_width, m_height;
    mutable std::unique_ptr<GpuRenderTarget> m_gpu;
};

}  // namespace ww
