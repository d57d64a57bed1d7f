#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace ww {
class WarningBudget;
}

/// The game's own key-value save store behind the player profile, mirrored into the one-line text file
/// "a.bin" in the data directory. One table per process, loaded from the file on first use; only `Flush`
/// writes, and it always writes the whole table.
///
/// File: records joined by " ; ", each "key : value : type" with the type one of "System.Int32",
/// "System.Single", "System.Boolean", "System.String"; ":" and ";" inside keys and values are escaped as
/// "\:" and "\;"; one line break at the end. The file is replaced atomically (temporary file, synced to the
/// disk, then renamed), so a kill or a power cut during a write never leaves a short or empty save, and a
/// write that fails (a full disk, a read-only folder) leaves the previous save as it was.
class PrefsFile {
public:
    static constexpr const char* KEY_VALUE_SEPERATOR = ":";
    static constexpr const char* PARAMETERS_SEPERATOR = ";";
    static constexpr int Keysize = 256;
    static constexpr int DerivationIterations = 1000;

    /// A stored value; its kind travels with it.
    using Value = std::variant<int, float, bool, std::string>;

    static bool HasKey(const std::string& key);

    /// Replace or add the entry; marks the table changed. Nothing touches the disk until `Flush`.
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetBool(const std::string& key, bool value);

    /// The stored value's text form whatever its kind, or nothing when the key is absent. Adds nothing.
    static std::optional<std::string> GetString(const std::string& key);
    /// The stored value, or 0 / 0.0 / false when the key is absent. Adds nothing. Reading a key that holds
    /// another kind is a usage error: it is logged and the zero value is returned.
    static int GetInt(const std::string& key);
    static float GetFloat(const std::string& key);
    static bool GetBool(const std::string& key);

    /// The stored value; when the key is absent, adds it with `defaultValue`, marks the table changed and
    /// returns `defaultValue`.
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static int GetInt(const std::string& key, int defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);

    /// Remove one entry / every entry. Neither marks the table changed.
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes the whole table when anything was changed since start (once changed, every later Flush
    /// writes). Returns false when the write failed: that is logged (with the system's reason at the first
    /// failure of a run of them), and the table stays marked changed so the next Flush tries again.
    static bool Flush();
    /// Why the last Flush failed, or empty when it worked.
    static const std::string& LastError();

    /// Full path of the save file.
    static const std::string& FileName();
    /// Forgets the table, so the next use reads the file again as at a process start (tests, and a change
    /// of data directory).
    static void Unload();

    /// The text a value is written as.
    static std::string ValueText(const Value& value);

private:
    struct State {
        std::map<std::string, Value> prefsFileHashtable;
        bool hashTableChanged = false;
        std::string serializedOutput;
        std::string serializedInput;
        std::string fileName;
        /// Why the last write failed; empty while writes work.
        std::string lastError;
    };
    static State& state();
    static void Load(State& s);
    static void Serialize(State& s);
    static void Deserialize(State& s);
    static std::string EscapeNonSeperators(const std::string& text);
    static std::string DeEscapeNonSeperators(const std::string& text);
    /// `value` read as `typeName`; nothing (with a warning naming `key`) when it is not one.
    static std::optional<Value> GetTypeValue(const std::string& typeName, const std::string& value,
                                             const std::string& key, ww::WarningBudget& warnings);
    static void Set(const std::string& key, Value value);
    template <class T>
    static T GetTyped(const std::string& key);
    template <class T>
    static T GetOrAdd(const std::string& key, T defaultValue);
};
