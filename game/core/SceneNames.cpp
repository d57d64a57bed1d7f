/*
 * Turns a forest number into its scene name: 2 gives "ForestEnv02".
 */
#include "game/core/SceneNames.h"

#include <cassert>

namespace SceneNames {

std::string forest(int envId) {
    assert(envId >= 1 && envId <= kForests);
    return "ForestEnv0" + std::to_string(envId);
}

}  // namespace SceneNames
