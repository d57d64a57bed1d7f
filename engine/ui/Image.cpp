/*
 * Keeps the fill amount within 0-1, the range the fill geometry is computed from.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace ww {

void Image::setFillAmount(float amount) {
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace ww
