#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ww {

/// The engine's key-value settings store of ints, floats and strings, kept in `settings.json` in the data
/// directory. Absent keys read as 0, 0.0 or empty. Changes are written at the end of the frame in which
/// they were made (and by `save`), with an atomic replace.
///
/// What goes in is kept writable: keys and texts that are not valid UTF-8 are repaired (each bad byte
/// becomes U+FFFD) and floats that are not finite are refused, each with a warning, so a save never fails
/// on its own content. Reading a file keeps every entry it can: numbers beyond their kind's range are
/// clamped, entries of the wrong kind are dropped, and each of these says which key and why.
class SettingsStore {
public:
    /// Binds the store to `path` and reads it; a missing or damaged file gives an empty store.
    void open(std::string path);

    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    bool hasKey(std::string_view key) const;
    /// The stored value as text ("3", "0.25", "yes"), whatever its kind; nothing when absent.
    std::optional<std::string> text(std::string_view key) const;

    void setInt(std::string_view key, int value);
    /// A NaN or infinite `value` is refused with a warning; the key keeps what it held.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Writes the file now if anything changed since the last write. Returns false when writing failed;
    /// `lastError` then says why, and the changes stay to be written by a later save.
    bool save();
    /// The engine's end-of-frame save: writes when something changed, except that after a failed write
    /// it waits before trying again, a little longer after each failure (1 s, 2 s, 4 s ... 1 minute), so
    /// a data directory that cannot be written costs neither a write nor a log line every frame. `now` is
    /// in seconds of the real clock.
    void saveWhenDue(double now);
    bool dirty() const { return m_dirty; }
    const std::string& path() const { return m_path; }
    /// Why the last write failed (the system's reason), or empty after a write that worked.
    const std::string& lastError() const { return m_lastError; }

    /// The file format's version; files of a newer version are read as far as they are understood.
    static constexpr int kVersion = 1;
    /// The longest wait between two tries of a failing write, in seconds.
    static constexpr double kMaxRetrySeconds = 60.0;

private:
    using Entry = std::variant<int, float, std::string>;
    const Entry* find(std::string_view key) const;
    void set(std::string_view key, Entry value);
    void read(const std::string& text);

    std::string m_path;
    std::map<std::string, Entry, std::less<>> m_values;
    bool m_dirty = false;
    std::string m_lastError;
    /// Failed writes in a row, and when `saveWhenDue` may try again.
    int m_failures = 0;
    double m_nextTry = 0.0;
};

}  // namespace ww
