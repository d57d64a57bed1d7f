#pragma once

#include <string_view>

#include "engine/core/Value.h"

namespace ww {

class SceneObject;

/// Whether a message must find a receiver; a required one that finds none logs an error.
enum class Receiver { Optional, Required };

/// Calls operation `name` with `value` on every component of `target` whose class declares it. Nothing is
/// delivered to an object that is inactive or being destroyed. Returns how many components received it.
int sendMessage(SceneObject& target, std::string_view name, const Value& value = {},
                Receiver receiver = Receiver::Optional);

/// The same, to `target` and then to each of its parents in turn.
int sendMessageUpwards(SceneObject& target, std::string_view name, const Value& value = {},
                       Receiver receiver = Receiver::Optional);

}  // namespace ww
