/*
 * Keeps settings in memory as one map from key to a variant of int, float or string, and mirrors
 * them in a JSON file with one section per kind. Opening a path empties the map and fills it
 * through a table of section readers, which clamp or drop entries that don't fit. The getters look
 * a key up and give the default unless the stored kind matches. Every change goes through a check
 * that marks the store dirty only when something really differs, and saving does nothing until
 * that mark is set. A failed write leaves the mark in place, so the per-frame save tries again
 * with growing waits.
 */
#include "engine/platform/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <spdlog/fmt/fmt.h>

#include <cmath>
#include <limits>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Utf8.h"
#include "engine/platform/WarningBudget.h"

namespace ww {

using nlohmann::json;

namespace {

// How an entry read from the file is described in a warning: numbers as they were written.
std::string described(const json& value) {
    return value.is_number() ? value.dump() : std::string("a ") + value.type_name();
}

// Needs `low` <= `high`. A NaN fails both comparisons and comes back unchanged, which is why
// `floatFrom` tests for it first.
template <class T>
T clamped(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

// What a section's reader gives: the store's kinds of value.
using Value = std::variant<int, float, std::string>;

// Only numbers the parser kept as integers pass: 3 is taken, while 3.0 is a floating-point number
// to the parser and is dropped.
std::optional<Value> intFrom(const std::string& key, const json& value, WarningBudget& warnings) {
    if (!value.is_number_integer()) {
        warnings.warn("dropped entry", "SettingsStore: ints.{} holds {}, not a whole number; dropped", key,
                      described(value));
        return std::nullopt;
    }
    constexpr int64_t low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    // Starts as the answer for a number above the range, so the branch below only has to handle
    // values that surely fit an int64_t.
    int64_t kept = high;
    bool outOfRange = true;
    // Large unsigned values must not reach the signed conversion: 18446744073709551615 would turn
    // into -1 and pass as in range. 3000000000 skips the branch and stays 2147483647, while
    // -3000000000 goes through it and is clamped to -2147483648.
    if (!value.is_number_unsigned() || value.get<uint64_t>() <= uint64_t(high)) {
        const int64_t wide = value.get<int64_t>();
        kept = clamped(wide, low, high);
        outOfRange = kept != wide;
    }
    if (outOfRange)
        warnings.warn("clamped number",
                      "SettingsStore: ints.{} = {} is beyond the 32-bit range; clamped to {}", key,
                      value.dump(), kept);
    return int(kept);
}

std::optional<Value> floatFrom(const std::string& key, const json& value, WarningBudget& warnings) {
    if (!value.is_number()) {
        warnings.warn("dropped entry", "SettingsStore: floats.{} holds {}, not a number; dropped", key,
                      described(value));
        return std::nullopt;
    }
    // Whole numbers are welcome here too, so 3 reads as 3.0. The range check is done in double,
    // before narrowing, because converting a double beyond a float's range is undefined.
    const double wide = value.get<double>();
    constexpr double high = std::numeric_limits<float>::max();
    // A number beyond a float's range (JSON has no infinity, but 1e39 reads as one) keeps its sign.
    const double kept = std::isnan(wide) ? 0.0 : clamped(wide, -high, high);
    // Compares the doubles before rounding to float, so ordinary loss of precision, as with 0.1,
    // gives no warning.
    if (kept != wide)
        warnings.warn("clamped number",
                      "SettingsStore: floats.{} = {} is beyond the range of a float; clamped to {}", key,
                      value.dump(), float(kept));
    return float(kept);
}

std::optional<Value> stringFrom(const std::string& key, const json& value, WarningBudget& warnings) {
    if (value.is_string())
        return value.get<std::string>();
    warnings.warn("dropped entry", "SettingsStore: strings.{} holds {}, not a text; dropped", key,
                  described(value));
    return std::nullopt;
}

// The file's sections, each with the reader of its entries.
struct Section {
    const char* name;
    std::optional<Value> (*read)(const std::string& key, const json& value, WarningBudget& warnings);
};
// The names must match the sections `save` writes. The order matters when a key stands in more
// than one section: the later section's entry replaces the earlier one.
constexpr Section kSections[] = {{"ints", intFrom}, {"floats", floatFrom}, {"strings", stringFrom}};

// Text the store keeps is valid UTF-8, so its file can always be written.
std::string storable(std::string_view text, std::string_view what) {
    if (utf8::isValid(text))
        return std::string(text);
    // The warning prints the repaired text, so the log line is valid UTF-8 as well.
    std::string repaired = utf8::repaired(text);
    Log::warning("SettingsStore: {} \"{}\" is not valid UTF-8; its bad bytes are kept as U+FFFD", what,
                 repaired);
    return repaired;
}

}  // namespace

void SettingsStore::open(std::string path) {
    m_path = std::move(path);
    // Everything belonging to the former path is reset before reading, unsaved changes included;
    // save first if they must survive. Reading fills the map directly rather than through `set`,
    // so a freshly opened store is not dirty, even when entries were clamped or dropped.
    m_values.clear();
    m_dirty = false;
    m_failures = 0;
    m_nextTry = 0.0;
    m_lastError.clear();
    if (auto text = FileSystem::readText(m_path))
        read(*text);
}

void SettingsStore::read(const std::string& text) {
    // With exceptions switched off, a syntax error gives a discarded value instead of throwing,
    // and the map stays empty.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Log::warning("SettingsStore: {} is not valid JSON; starting with empty settings", m_path);
        return;
    }
    if (!doc.is_object()) {
        Log::warning(
            "SettingsStore: {} holds a JSON {}, not an object of settings; starting with empty settings",
            m_path, doc.type_name());
        return;
    }
    // Shared by all sections, so clamped ints and clamped floats draw on the same allowance. Its
    // closing lines are written when it is destroyed at the end of this method.
    WarningBudget warnings("SettingsStore");
    for (const Section& section : kSections) {
        const auto it = doc.find(section.name);
        if (it == doc.end())
            continue;
        if (!it->is_object()) {
            Log::warning("SettingsStore: \"{}\" in {} is a JSON {}, not an object; its entries are dropped",
                         section.name, m_path, it->type_name());
            // A damaged section costs only its own entries; the others are still read.
            continue;
        }
        for (const auto& item : it->items())
            if (std::optional<Value> value = section.read(item.key(), item.value(), warnings))
                m_values[item.key()] = std::move(*value);
    }
}

// The map's transparent comparator lets a string_view be looked up without building a string. The
// pointer holds only until the key is erased or the map is cleared.
const SettingsStore::Entry* SettingsStore::find(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

int SettingsStore::getInt(std::string_view key, int defaultValue) const {
    const Entry* e = find(key);
    // Kinds are not converted: a key set with `setInt` gives `getFloat` its default, although
    // `hasKey` is true.
    return e && std::holds_alternative<int>(*e) ? std::get<int>(*e) : defaultValue;
}

float SettingsStore::getFloat(std::string_view key, float defaultValue) const {
    const Entry* e = find(key);
    return e && std::holds_alternative<float>(*e) ? std::get<float>(*e) : defaultValue;
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
    const Entry* e = find(key);
    return e && std::holds_alternative<std::string>(*e) ? std::get<std::string>(*e)
                                                        : std::string(defaultValue);
}

std::optional<std::string> SettingsStore::text(std::string_view key) const {
    const Entry* e = find(key);
    if (!e)
        return std::nullopt;
    return std::visit(
        [](const auto& v) -> std::string {
            // Decided at compile time for each kind, so a string is returned as it is and numbers
            // are formatted.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                return v;
            else
                return fmt::format("{}", v);
        },
        *e);
}

bool SettingsStore::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

void SettingsStore::set(std::string_view rawKey, Entry value) {
    const std::string key = storable(rawKey, "the key");
    auto it = m_values.find(key);
    // Variants are equal only when their kinds match too, so replacing int 1 by float 1.0 counts
    // as a change, while setting the same value every frame never causes a write.
    if (it != m_values.end() && it->second == value)
        return;
    m_values.insert_or_assign(key, std::move(value));
    m_dirty = true;
}

void SettingsStore::setInt(std::string_view key, int value) {
    set(key, value);
}
void SettingsStore::setFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity: such a value would be written as null and lost at the next start.
    if (!std::isfinite(value)) {
        Log::warning("SettingsStore: not storing {} = {}: only finite numbers are kept", utf8::repaired(key),
                     value);
        return;
    }
    set(key, value);
}
void SettingsStore::setString(std::string_view key, std::string_view value) {
    set(key, storable(value, "the text for " + utf8::repaired(key)));
}

void SettingsStore::deleteKey(std::string_view key) {
    auto it = m_values.find(key);
    // Deleting an absent key must not mark the store dirty, or it would cause a needless write.
    if (it == m_values.end())
        return;
    m_values.erase(it);
    m_dirty = true;
}

void SettingsStore::deleteAll() {
    if (m_values.empty())
        return;
    m_values.clear();
    m_dirty = true;
}

bool SettingsStore::save() {
    // A store without a path reports success but stays dirty, as there is no file to write.
    if (!m_dirty || m_path.empty())
        return true;
    json doc = {{"version", kVersion},
                {"ints", json::object()},
                {"floats", json::object()},
                {"strings", json::object()}};
    for (const auto& entry : m_values) {
        // A float is widened to double for the file, so 0.1f appears as 0.10000000149011612.
        // Narrowing it on reading gives back exactly the same float.
        if (const int* i = std::get_if<int>(&entry.second))
            doc["ints"][entry.first] = *i;
        else if (const float* f = std::get_if<float>(&entry.second))
            doc["floats"][entry.first] = *f;
        else
            doc["strings"][entry.first] = std::get<std::string>(entry.second);
    }
    // Everything stored is valid UTF-8 already; replacing rather than throwing keeps the frame loop safe
    // whatever changes later.
    const WriteResult written =
        FileSystem::writeTextAtomic(m_path, doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
    if (!written) {
        m_lastError = written.error;
        // Only the first failure in a row is logged; the count goes on rising and sets the wait in
        // `saveWhenDue`.
        if (++m_failures == 1)
            Log::warning(
                "SettingsStore: could not write {}: {}; keeping the changes and trying again, less "
                "often each time",
                m_path, m_lastError);
        return false;
    }
    if (m_failures > 0)
        Log::info("SettingsStore: wrote {} after {} failed tries", m_path, m_failures);
    m_failures = 0;
    m_lastError.clear();
    // Cleared only after the write worked, so no earlier return can lose a change.
    m_dirty = false;
    return true;
}

void SettingsStore::saveWhenDue(double now) {
    if (!m_dirty || now < m_nextTry)
        return;
    // `save` has already counted this failure, so the first gives 2^0 = 1 s, the third 2^2 = 4 s,
    // and the seventh 2^6 = 64 s, cut to 60. Limiting the exponent to 16 keeps the power small
    // however long the failures last.
    if (!save())
        m_nextTry = now + std::min(kMaxRetrySeconds, std::ldexp(1.0, std::min(m_failures - 1, 16)));
}

}  // namespace ww
