#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/SettingsStore.h"
#include "game/core/DataCentre.h"

/// A save that tells whether it was written whole: every persisted profile field, and two settings, are set
/// from one save number. A file that mixes two saves, or lost a record, agrees on no single number.
namespace ww::test::stamp {

/// What a field of type T holds in save `n`: whole numbers and floats n, flags whether n is odd, the text
/// "save n" with a tail whose length changes from save to save, so that the file's size does too.
template <class T>
T valueFor(int n) {
    if constexpr (std::is_same_v<T, std::string>)
        return "save " + std::to_string(n) + std::string(size_t(n % 97), '.');
    else if constexpr (std::is_same_v<T, bool>)
        return n % 2 == 1;
    else
        return T(n);
}

/// Calls `each(element, value)` for every persisted element of the profile, with its value in save `n`.
template <class F>
void forEachElement(int n, F each) {
    for (const DataCentre::Field& f : DataCentre::Fields()) {
        if (!f.persisted)
            continue;
        std::visit(
            [&](auto ref) {
                if constexpr (std::is_pointer_v<decltype(ref)>) {
                    each(*ref, valueFor<std::remove_pointer_t<decltype(ref)>>(n));
                } else {
                    for (auto&& e : ref)
                        each(e, valueFor<typename decltype(ref)::value_type>(n));
                }
            },
            f.ref);
    }
}

/// Sets the profile in memory to save `n`.
inline void setProfile(int n) {
    forEachElement(n, [](auto&& field, const auto& value) { field = value; });
}

/// The save number the whole profile in memory agrees on, or nothing.
inline std::optional<int> ofProfile() {
    bool whole = true;
    forEachElement(DataCentre::Coins,
                   [&](auto&& field, const auto& value) { whole = whole && field == value; });
    return whole ? std::optional<int>(DataCentre::Coins) : std::nullopt;
}

/// Every key the profile's save writes.
inline std::vector<std::string> profileKeys() {
    std::vector<std::string> keys;
    for (const DataCentre::Field& f : DataCentre::Fields()) {
        if (!f.persisted)
            continue;
        std::visit(
            [&](auto ref) {
                if constexpr (std::is_pointer_v<decltype(ref)>) {
                    keys.emplace_back(f.name);
                } else {
                    for (size_t i = 0; i < ref.size(); ++i)
                        keys.push_back(f.name + std::to_string(i));
                }
            },
            f.ref);
    }
    return keys;
}

/// Sets the two settings of save `n`.
inline void setSettings(SettingsStore& settings, int n) {
    settings.setInt("SaveNumber", n);
    settings.setString("SaveText", valueFor<std::string>(n));
}

/// The save number both settings agree on, or nothing.
inline std::optional<int> ofSettings(const SettingsStore& settings) {
    const int n = settings.getInt("SaveNumber");
    if (!settings.hasKey("SaveNumber") || settings.getString("SaveText") != valueFor<std::string>(n))
        return std::nullopt;
    return n;
}

}  // namespace ww::test::stamp
