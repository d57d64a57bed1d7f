#pragma once

#include <optional>
#include <string>

namespace ww {

/// The outcome of a write: it worked, or the step that failed and the system's reason ("cannot create a
/// temporary file there: Permission denied").
struct WriteResult {
    /// Empty when the write worked.
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

/// The one file layer: shipped files are read through SDL (Android assets are not visible to fopen),
/// saves go to the data directory with an atomic replace.
class FileSystem {
public:
    static bool exists(const std::string& path);
    /// The whole file, or nothing when it cannot be read.
    static std::optional<std::string> readText(const std::string& path);
    /// The first line without its line break; nothing when the file cannot be read.
    static std::optional<std::string> readFirstLine(const std::string& path);
    /// Writes `text` to a temporary file of its own beside `path` (a unique name, so writers running side
    /// by side never share one), syncs it to the disk, renames it over `path` and syncs the directory: a
    /// reader sees the old or the new file whole, never a part, after a kill or a power cut alike. When a
    /// step fails (a full disk, a read-only folder), `path` is left as it was, the temporary file is
    /// removed and the reason is returned.
    [[nodiscard]] static WriteResult writeTextAtomic(const std::string& path, const std::string& text);
    /// Removes the temporary files that writes into `dir` left behind when the game was killed mid-write.
    /// Call only while holding the directory's lock, so no other game is writing. Returns how many went.
    static int removeStaleTemporaries(const std::string& dir);
    /// Creates the directory and its parents; true when it exists afterwards.
    static bool makeDirectories(const std::string& path);
    /// `dir` and `name` joined by one separator.
    static std::string join(const std::string& dir, const std::string& name);
};

}  // namespace ww
