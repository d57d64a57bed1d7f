#pragma once

#include <optional>
#include <string>

namespace ww {

/// The one file layer: shipped files are read through SDL (Android assets are not visible to fopen),
/// saves go to the data directory with an atomic replace.
class FileSystem {
public:
    static bool exists(const std::string& path);
    /// The whole file, or nothing when it cannot be read.
    static std::optional<std::string> readText(const std::string& path);
    /// The first line without its line break; nothing when the file cannot be read.
    static std::optional<std::string> readFirstLine(const std::string& path);
    /// Writes `text` to a temporary file beside `path`, flushes it and renames it over `path`, so a
    /// reader sees either the old or the new file, never a part. Returns false (and leaves `path` as it
    /// was) when any step fails.
    static bool writeTextAtomic(const std::string& path, const std::string& text);
    /// Creates the directory and its parents; true when it exists afterwards.
    static bool makeDirectories(const std::string& path);
    /// `dir` and `name` joined by one separator.
    static std::string join(const std::string& dir, const std::string& name);
};

}  // namespace ww
