#pragma once

#include <string>
#include <string_view>

/// UTF-8 checks for text that enters the game's files from outside (typed, scripted or read back): the
/// settings file must hold valid UTF-8, so text is checked where it comes in.
namespace ww::utf8 {

/// Whether `text` is well-formed UTF-8 (no stray, overlong, surrogate or truncated sequences).
bool isValid(std::string_view text);
/// `text` with each byte that does not belong to a well-formed sequence replaced by U+FFFD.
std::string repaired(std::string_view text);

}  // namespace ww::utf8
