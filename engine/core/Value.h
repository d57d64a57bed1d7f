#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <variant>

namespace ww {

/// The one value a message, delayed call or animation event carries to a named operation.
using Value = std::variant<std::monostate, int, float, glm::vec3, std::string>;

}  // namespace ww
