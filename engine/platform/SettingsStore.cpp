#include "engine/platform/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <spdlog/fmt/fmt.h>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace ww {

using nlohmann::json;

void SettingsStore::open(std::string path) {
    m_path = std::move(path);
    m_values.clear();
    m_dirty = false;
    auto text = FileSystem::readText(m_path);
    if (!text)
        return;
    const json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::warning("SettingsStore: {} is not valid JSON; starting with empty settings", m_path);
        return;
    }
    auto read = [&](const char* section, auto convert) {
        if (!doc.contains(section) || !doc[section].is_object())
            return;
        for (auto& [key, value] : doc[section].items())
            convert(key, value);
    };
    read("ints", [&](const std::string& k, const json& v) {
        if (v.is_number_integer())
            m_values[k] = v.get<int>();
    });
    read("floats", [&](const std::string& k, const json& v) {
        if (v.is_number())
            m_values[k] = v.get<float>();
    });
    read("strings", [&](const std::string& k, const json& v) {
        if (v.is_string())
            m_values[k] = v.get<std::string>();
    });
}

const SettingsStore::Entry* SettingsStore::find(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

int SettingsStore::getInt(std::string_view key, int defaultValue) const {
    const Entry* e = find(key);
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

void SettingsStore::set(std::string_view key, Entry value) {
    auto it = m_values.find(key);
    if (it != m_values.end() && it->second == value)
        return;
    m_values.insert_or_assign(std::string(key), std::move(value));
    m_dirty = true;
}

void SettingsStore::setInt(std::string_view key, int value) {
    set(key, value);
}
void SettingsStore::setFloat(std::string_view key, float value) {
    set(key, value);
}
void SettingsStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void SettingsStore::deleteKey(std::string_view key) {
    auto it = m_values.find(key);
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
    if (!m_dirty || m_path.empty())
        return true;
    json doc = {{"version", kVersion},
                {"ints", json::object()},
                {"floats", json::object()},
                {"strings", json::object()}};
    for (auto& [key, value] : m_values) {
        std::visit(
            [&](auto& v) {
                using V = std::decay_t<decltype(v)>;
                const char* section = std::is_same_v<V, int>     ? "ints"
                                      : std::is_same_v<V, float> ? "floats"
                                                                 : "strings";
                doc[section][key] = v;
            },
            value);
    }
    if (!FileSystem::writeTextAtomic(m_path, doc.dump(2) + "\n")) {
        Log::warning("SettingsStore: could not write {}; keeping the changes to try again", m_path);
        return false;
    }
    m_dirty = false;
    return true;
}

}  // namespace ww
