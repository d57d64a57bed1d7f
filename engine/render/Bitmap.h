#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <vector>

namespace ww {

/// An RGBA8 picture in memory, top row first (the order of PNG files and of screen coordinates).
struct Bitmap {
    int width = 0;
    int height = 0;
    /// width * height * 4 bytes, red first.
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    /// The colour at column `x`, row `y` (from the top), each channel 0-255. [Limit: inside the image]
    glm::u8vec4 pixel(int x, int y) const;
};

}  // namespace ww
