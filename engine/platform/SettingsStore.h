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
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Writes the file if anything changed since the last write. Returns false when writing failed.
    bool save();
    bool dirty() const { return m_dirty; }
    const std::string& path() const { return m_path; }

    /// The file format's version; files of a newer version are read as far as they are understood.
    static constexpr int kVersion = 1;

private:
    using Entry = std::variant<int, float, std::string>;
    const Entry* find(std::string_view key) const;
    void set(std::string_view key, Entry value);

    std::string m_path;
    std::map<std::string, Entry, std::less<>> m_values;
    bool m_dirty = false;
};

}  // namespace ww
