/*
 * Finds a pixel's four bytes in a tightly packed image stored row by row.
 */
#include "engine/render/Bitmap.h"

#include <cassert>

namespace ww {

glm::u8vec4 Bitmap::pixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width && y < height);
    const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace ww
