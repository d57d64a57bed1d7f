// The save store keeps the file format exactly as older saves have it. Recovery from a damaged file is
// ours: every record that cannot be read (fewer than three fields, a value that does not parse as its
// type, an unknown type name, a key seen before) is skipped with one log line, and the profile's defaults
// fill in whatever was lost. Nothing in a damaged file stops the game from starting.
#include "game/core/PrefsFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/WarningBudget.h"

using ww::Log;

namespace {

// The blanks belong to the separators. Escaping writes the key "a : b" as "a \: b", which holds no
// " : " for split to cut at.
constexpr const char* kRecordSeparator = " ; ";
constexpr const char* kFieldSeparator = " : ";

// Cuts from left to right and keeps empty parts, so the result has at least one element: text
// without the separator comes back whole. The separator must not be empty, or the search would
// stay at the same place for good.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text. Starting again at the match would find the ":"
    // inside the new "\:" and loop for ever.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<int> parseInt(const std::string& text) {
    std::string t = trim(text);
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are taken off first.
    if (!t.empty() && t[0] == '+')
        t.erase(0, 1);
    int v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The number must use up the whole text: "12a" stops at the "a" and is refused. A number too
    // large for an int is refused through ec.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    return v;
}

std::optional<float> parseFloat(const std::string& text) {
    // Blanks, a sign, a decimal point, an exponent and group separators are allowed.
    std::string t = trim(text);
    // Commas are dropped wherever they stand, so "1,234.5" reads as 1234.5 and a comma never acts
    // as a decimal point.
    t.erase(std::remove(t.begin(), t.end(), ','), t.end());
    if (!t.empty() && t[0] == '+')
        t.erase(0, 1);
    float v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // "nan" and "inf" parse, but no volume or other setting can use them: they count as damaged.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<bool> parseBool(const std::string& text) {
    std::string t = trim(text);
    // Ignoring case lets the "True" and "False" written by ValueText read back. The unsigned char
    // parameter matters because std::tolower is undefined for negative values other than EOF.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (t == "true")
        return true;
    if (t == "false")
        return false;
    return std::nullopt;
}

// The case numbers follow the order of the types in PrefsFile::Value, as they do in ValueText, so
// reordering the variant means changing both. The names must match those GetTypeValue compares
// with, or the next load skips the records.
const char* typeName(const PrefsFile::Value& v) {
    switch (v.index()) {
        case 0:
            return "System.Int32";
        case 1:
            return "System.Single";
        case 2:
            return "System.Boolean";
        default:
            return "System.String";
    }
}

}  // namespace

namespace {
bool g_loaded = false;
}

// Hands out the one table, reading the file first when g_loaded is false, so even a plain HasKey
// can cause the read. Load gets the state as an argument and does not come back through here.
PrefsFile::State& PrefsFile::state() {
    static State s;
    if (!g_loaded) {
        g_loaded = true;
        Load(s);
    }
    return s;
}

void PrefsFile::Unload() {
    // The old state stays in place until the next use, when Load replaces it and drops changes
    // that were not flushed.
    g_loaded = false;
}

const std::string& PrefsFile::FileName() {
    return state().fileName;
}

void PrefsFile::Load(State& s) {
    // Starting from a blank state keeps old entries, the changed mark and the last error from
    // surviving a reload.
    s = State{};
    s.fileName = ww::FileSystem::join(ww::Paths::persistentDataDir(), "a.bin");
    auto line = ww::FileSystem::readFirstLine(s.fileName);
    // A file that cannot be read and an empty first line both leave an empty table. The empty line
    // is what Flush writes for a table without entries.
    if (!line || line->empty())
        return;
    s.serializedInput = *line;
    Log::info("{}", s.serializedInput);
    Deserialize(s);
}

void PrefsFile::Deserialize(State& s) {
    // A damaged file can hold millions of bad records: each kind of warning stops after a hundred.
    ww::WarningBudget warnings("PrefsFile:Deserialize()");
    for (const std::string& record : split(s.serializedInput, kRecordSeparator)) {
        const std::vector<std::string> fields = split(record, kFieldSeparator);
        if (fields.size() < 3) {
            warnings.warn("damaged record",
                          "PrefsFile:Deserialize() skipped a damaged record with {} fields: \"{}\"",
                          fields.size(), record);
            continue;
        }
        if (fields.size() > 3)
            warnings.warn("extra fields", "PrefsFile:Deserialize() parameterContent has {} elements",
                          fields.size());
        // Unescaping has to come after both splits; done earlier, it would bring back separators
        // that belong to a key or value.
        const std::string key = DeEscapeNonSeperators(fields[0]);
        std::optional<Value> value = GetTypeValue(fields[2], DeEscapeNonSeperators(fields[1]), key, warnings);
        if (!value)
            continue;
        // emplace leaves an existing entry alone and reports false, which is how the first of two
        // records with one key wins.
        if (!s.prefsFileHashtable.emplace(key, std::move(*value)).second)
            warnings.warn("repeated key",
                          "PrefsFile:Deserialize() key \"{}\" occurs twice; keeping the first value", key);
    }
}

std::optional<PrefsFile::Value> PrefsFile::GetTypeValue(const std::string& typeName, const std::string& value,
                                                        const std::string& key, ww::WarningBudget& warnings) {
    std::optional<Value> parsed;
    // Text is taken as it stands, blanks included, and cannot fail to parse; the other kinds go
    // through parsers that trim.
    if (typeName == "System.String")
        return Value(value);
    if (typeName == "System.Int32") {
        if (auto v = parseInt(value))
            parsed = *v;
    } else if (typeName == "System.Boolean") {
        if (auto v = parseBool(value))
            parsed = *v;
    } else if (typeName == "System.Single") {
        if (auto v = parseFloat(value))
            parsed = *v;
    } else {
        warnings.error("unsupported type", "Unsupported type: {}", typeName);
        return std::nullopt;
    }
    if (!parsed)
        warnings.warn(
            "bad value",
            "PrefsFile:Deserialize() \"{}\" holds \"{}\", not a valid {}; skipped, so its default is used",
            key, value, typeName);
    return parsed;
}

// Neither replacement adds a character the other looks for, so the two passes do not disturb each
// other.
std::string PrefsFile::EscapeNonSeperators(const std::string& text) {
    return replaceAll(replaceAll(text, ":", "\\:"), ";", "\\;");
}

std::string PrefsFile::DeEscapeNonSeperators(const std::string& text) {
    return replaceAll(replaceAll(text, "\\:", ":"), "\\;", ";");
}

std::string PrefsFile::ValueText(const Value& value) {
    switch (value.index()) {
        case 0:
            return std::to_string(std::get<int>(value));
        case 1: {
            char buffer[32];
            // Seven significant digits are kept: 0.1f becomes "0.1", and 10000000 becomes "1e+07",
            // a form parseFloat also reads.
            std::snprintf(buffer, sizeof buffer, "%.7g", double(std::get<float>(value)));
            return buffer;
        }
        case 2:
            return std::get<bool>(value) ? "True" : "False";
        default:
            return std::get<std::string>(value);
    }
}

// Appends to serializedOutput and takes a non-empty buffer to mean that a separator is due, so the
// buffer must be empty on entry. An int 3 under "Level" adds "Level : 3 : System.Int32". The map
// is ordered by key, so equal tables give equal text.
void PrefsFile::Serialize(State& s) {
    for (const auto& [key, value] : s.prefsFileHashtable) {
        if (!s.serializedOutput.empty())
            s.serializedOutput += kRecordSeparator;
        s.serializedOutput += EscapeNonSeperators(key);
        s.serializedOutput += kFieldSeparator;
        s.serializedOutput += EscapeNonSeperators(ValueText(value));
        s.serializedOutput += kFieldSeparator;
        s.serializedOutput += typeName(value);
    }
}

bool PrefsFile::Flush() {
    State& s = state();
    // Without a change the file is neither written nor created, and that counts as success.
    if (!s.hashTableChanged)
        return true;
    Serialize(s);
    const ww::WriteResult written = ww::FileSystem::writeTextAtomic(s.fileName, s.serializedOutput + "\n");
    // Cleared before the result is looked at: after a failed write, the next Flush would otherwise
    // append a second copy of the table.
    s.serializedOutput.clear();
    if (!written) {
        // The reason is given once per run of failures; the line itself comes with every failed flush.
        if (s.lastError.empty())
            Log::warning("PrefsFile:Flush() opening file for writing failed: {} ({})", s.fileName,
                         written.error);
        else
            Log::warning("PrefsFile:Flush() opening file for writing failed: {}", s.fileName);
        // A filled lastError marks a run of failures: the next failure logs the shorter line, and
        // the next successful write logs the recovery and empties it.
        s.lastError = written.error;
        return false;
    }
    if (!s.lastError.empty())
        Log::info("PrefsFile: {} is written again", s.fileName);
    s.lastError.clear();
    return true;
}

const std::string& PrefsFile::LastError() {
    return state().lastError;
}

bool PrefsFile::HasKey(const std::string& key) {
    return state().prefsFileHashtable.count(key) > 0;
}

// The setters and the getters that add a default all end here, which ties the changed mark to the
// write. The mark is set even when the value stays the same, and an entry may change its kind.
void PrefsFile::Set(const std::string& key, Value value) {
    State& s = state();
    s.prefsFileHashtable.insert_or_assign(key, std::move(value));
    s.hashTableChanged = true;
}

void PrefsFile::SetString(const std::string& key, const std::string& value) {
    // In all four setters the argument's own type picks the variant's alternative, and with it the
    // type name in the file.
    Set(key, value);
}
void PrefsFile::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void PrefsFile::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void PrefsFile::SetBool(const std::string& key, bool value) {
    Set(key, value);
}

std::optional<std::string> PrefsFile::GetString(const std::string& key) {
    const auto& table = state().prefsFileHashtable;
    auto it = table.find(key);
    if (it == table.end())
        return std::nullopt;
    return ValueText(it->second);
}

template <class T>
T PrefsFile::GetTyped(const std::string& key) {
    const auto& table = state().prefsFileHashtable;
    auto it = table.find(key);
    if (it == table.end())
        return T{};
    // get_if converts nothing: an int 1 asked for as a float gives 0.0, not 1.0.
    if (const T* v = std::get_if<T>(&it->second))
        return *v;
    Log::error("PrefsFile: \"{}\" holds a {}, not the kind asked for", key, typeName(it->second));
    return T{};
}

int PrefsFile::GetInt(const std::string& key) {
    return GetTyped<int>(key);
}
float PrefsFile::GetFloat(const std::string& key) {
    return GetTyped<float>(key);
}
bool PrefsFile::GetBool(const std::string& key) {
    return GetTyped<bool>(key);
}

template <class T>
T PrefsFile::GetOrAdd(const std::string& key, T defaultValue) {
    auto& table = state().prefsFileHashtable;
    auto it = table.find(key);
    if (it != table.end()) {
        if (const T* v = std::get_if<T>(&it->second))
            return *v;
        // A save written by hand or damaged: the default stands in for a value of the wrong kind.
        Log::warning("PrefsFile: \"{}\" holds a {}; using the default instead", key, typeName(it->second));
    }
    // Reached for an absent key and for a value of the wrong kind. The second is overwritten in
    // the table, so the next Flush that succeeds puts the default in the file.
    Set(key, defaultValue);
    return defaultValue;
}

// Unlike the other getters with a default, this one accepts any kind: a stored int 5 comes back as
// "5" and stays an int. HasKey has found the entry before the optional is dereferenced, so it
// holds a value.
std::string PrefsFile::GetString(const std::string& key, const std::string& defaultValue) {
    if (!HasKey(key)) {
        Set(key, defaultValue);
        return defaultValue;
    }
    return *GetString(key);
}

int PrefsFile::GetInt(const std::string& key, int defaultValue) {
    return GetOrAdd(key, defaultValue);
}
float PrefsFile::GetFloat(const std::string& key, float defaultValue) {
    return GetOrAdd(key, defaultValue);
}
bool PrefsFile::GetBool(const std::string& key, bool defaultValue) {
    return GetOrAdd(key, defaultValue);
}

void PrefsFile::DeleteKey(const std::string& key) {
    state().prefsFileHashtable.erase(key);
}
void PrefsFile::DeleteAll() {
    state().prefsFileHashtable.clear();
}
