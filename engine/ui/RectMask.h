#pragma once

#include "engine/core/Component.h"

namespace ww {

/// Clips everything below its object to the object's rectangle: children outside it are neither drawn
/// nor hit by the pointer (a carousel row inside its panel). The object's own graphics are not clipped.
class RectMask : public Component {};

}  // namespace ww
