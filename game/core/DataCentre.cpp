/*
 * Runs the whole profile from one table, which pairs a name with a pointer or span onto each
 * static field and says whether it is persisted. Saving, loading, resetting and access by name all
 * walk that table, and the variant alternative a row holds picks the conversion. The built-in
 * values are captured once at static initialisation and matched to the rows by position. Load has
 * to come before the first Save of a process: Save writes every persisted field and would
 * otherwise replace stored progress with built-in values.
 */
#include "game/core/DataCentre.h"

#include <charconv>
#include <cmath>

#include "game/core/PrefsFile.h"

namespace {

using Field = DataCentre::Field;

// Drops the array's length from its type, so arrays of 2 to 19 elements all fit the same two span
// alternatives of FieldRef.
template <size_t N>
std::span<bool> view(std::array<bool, N>& a) {
    return a;
}
template <size_t N>
std::span<int> view(std::array<int, N>& a) {
    return a;
}

}  // namespace

// The table is a function-local static because `capture` needs it during static initialisation, so
// it is built on first use. Rows refer to the live variables and never go stale. A persisted row's
// name is also its key in the save store: renaming it makes Load miss values saved under the old
// name.
const std::vector<Field>& DataCentre::Fields() {
    static const std::vector<Field> fields = {
        {"Coins", &Coins, true},
        {"BirdHunted", &BirdHunted, true},
        {"noAds", &noAds, true},
        {"isSMGPurchased", &isSMGPurchased, true},
        {"MUSIC", &MUSIC, true},
        {"SOUND", &SOUND, true},
        {"AUTOFIRING", &AUTOFIRING, true},
        {"OneTimePopupCoins", &OneTimePopupCoins, true},
        {"OneTimeTotalCoins", &OneTimeTotalCoins, true},
        {"CutSceneShown", &CutSceneShown, true},
        {"FirstTimeReward", &FirstTimeReward, true},
        {"CurrentLevel", &CurrentLevel, true},
        {"LastDateAd1", &LastDateAd1, true},
        {"UnlockBirdEnvironment1", view(UnlockBirdEnvironment1), true},
        {"UnlockBirdEnvironment2", view(UnlockBirdEnvironment2), true},
        {"UnlockBirdEnvironment3", view(UnlockBirdEnvironment3), true},
        {"UnlockCrowBird_Environment01", view(UnlockCrowBird_Environment01), true},
        {"UnlockCrowBird_Environment02", view(UnlockCrowBird_Environment02), true},
        {"UnlockCrowBird_Environment03", view(UnlockCrowBird_Environment03), true},
        {"UnlockEnvironment", view(UnlockEnvironment), true},
        {"UnlockedSecondaryWeapon", view(UnlockedSecondaryWeapon), true},
        {"UnlockPrimaryWeapon", view(UnlockPrimaryWeapon), true},
        {"PrimaryEquiped", view(PrimaryEquiped), true},
        {"SecondaryEquiped", view(SecondaryEquiped), true},
        {"AdsIncrement2000", &AdsIncrement2000, true},
        {"AdsIncrement5000", &AdsIncrement5000, true},
        {"AdsIncrement15000", &AdsIncrement15000, true},
        {"AdsIncrement50000", &AdsIncrement50000, true},
        {"EnvID", &EnvID, false},
        {"backButtonDisable", &backButtonDisable, false},
        {"LevelCompleteCash", view(LevelCompleteCash), false},
        {"LevelCompleteBonus", view(LevelCompleteBonus), false},
        {"DailyRewardArray", view(DailyRewardArray), false},
        {"totalGrenades", &totalGrenades, false},
        {"PrimarySelectionState", &PrimarySelectionState, false},
        {"SecondarySelectionState", &SecondarySelectionState, false},
        {"GrenadeSelectionState", &GrenadeSelectionState, false},
    };
    return fields;
}

// Each element gets its own key, tag plus index: the three elements of UnlockEnvironment go to
// UnlockEnvironment0, UnlockEnvironment1 and UnlockEnvironment2. A new field must not be given a
// name equal to one of these keys.
template <class T>
void DataCentre::SaveArray(std::span<const T> array, const std::string& tag) {
    for (size_t i = 0; i < array.size(); ++i) {
        const std::string key = tag + std::to_string(i);
        if constexpr (std::is_same_v<T, bool>)
            PrefsFile::SetBool(key, array[i]);
        else
            PrefsFile::SetInt(key, array[i]);
    }
}

// The span's length decides how many keys are read, and each element's current value is handed
// over as the fallback for a missing key.
template <class T>
void DataCentre::LoadArray(std::span<T> array, const std::string& tag) {
    for (size_t i = 0; i < array.size(); ++i) {
        const std::string key = tag + std::to_string(i);
        if constexpr (std::is_same_v<T, bool>)
            array[i] = PrefsFile::GetBool(key, array[i]);
        else
            array[i] = PrefsFile::GetInt(key, array[i]);
    }
}

namespace {
// Save and Load walk the same table; each kind of field maps onto its store operation.
struct SaveField {
    const char* key;
    void operator()(int* v) const { PrefsFile::SetInt(key, *v); }
    void operator()(float* v) const { PrefsFile::SetFloat(key, *v); }
    void operator()(bool* v) const { PrefsFile::SetBool(key, *v); }
    void operator()(std::string* v) const { PrefsFile::SetString(key, *v); }
    // std::visit must be able to call the visitor with every alternative of the variant, so this
    // empty overload has to exist although Save takes arrays out beforehand.
    template <class T>
    void operator()(std::span<T>) const {}  // arrays go through SaveArray
};
// Mirrors SaveField, with the field's present value as the fallback. The two must use the same
// store type for each kind of field.
struct LoadField {
    const char* key;
    void operator()(int* v) const { *v = PrefsFile::GetInt(key, *v); }
    void operator()(float* v) const { *v = PrefsFile::GetFloat(key, *v); }
    void operator()(bool* v) const { *v = PrefsFile::GetBool(key, *v); }
    void operator()(std::string* v) const { *v = PrefsFile::GetString(key, *v); }
    template <class T>
    void operator()(std::span<T>) const {}
};
}  // namespace

bool DataCentre::Save() {
    for (const Field& f : Fields()) {
        if (!f.persisted)
            continue;
        // Arrays are picked out before the visit because one row becomes several keys, which a
        // visitor holding a single key cannot write.
        if (auto* b = std::get_if<std::span<bool>>(&f.ref))
            SaveArray<bool>(*b, f.name);
        else if (auto* i = std::get_if<std::span<int>>(&f.ref))
            SaveArray<int>(*i, f.name);
        else
            std::visit(SaveField{f.name}, f.ref);
    }
    return PrefsFile::Flush();
}

// A missing key leaves what the field holds at that moment, which need not be its built-in value.
// To load over clean defaults, call ResetToBuiltIn first.
void DataCentre::Load() {
    for (const Field& f : Fields()) {
        if (!f.persisted)
            continue;
        if (auto* b = std::get_if<std::span<bool>>(&f.ref))
            LoadArray<bool>(*b, f.name);
        else if (auto* i = std::get_if<std::span<int>>(&f.ref))
            LoadArray<int>(*i, f.name);
        else
            std::visit(LoadField{f.name}, f.ref);
    }
}

namespace {

using Snapshot = std::variant<int, float, bool, std::string, std::vector<bool>, std::vector<int>>;

// A span only points at the live array, so arrays are copied into vectors that own their elements;
// otherwise the snapshot would change along with the profile.
struct Capture {
    Snapshot operator()(int* v) const { return *v; }
    Snapshot operator()(float* v) const { return *v; }
    Snapshot operator()(bool* v) const { return *v; }
    Snapshot operator()(std::string* v) const { return *v; }
    Snapshot operator()(std::span<bool> v) const { return std::vector<bool>(v.begin(), v.end()); }
    Snapshot operator()(std::span<int> v) const { return std::vector<int>(v.begin(), v.end()); }
};

// Yields one snapshot per row in table order, the order ResetToBuiltIn relies on.
std::vector<Snapshot> capture() {
    std::vector<Snapshot> out;
    for (const Field& f : DataCentre::Fields())
        out.push_back(std::visit(Capture{}, f.ref));
    return out;
}

// Taken during static initialisation, before any code can change the profile.
const std::vector<Snapshot> g_builtIn = capture();

// Visiting two variants at once instantiates every pairing of field and snapshot kind. Only the
// matching pair assigns; the others compile to an empty body.
template <class T, class S>
void restore(T* field, const S& value) {
    if constexpr (std::is_same_v<T, S>)
        *field = value;
}
// The copy has no length check: the vector was taken from this same fixed-size array, so the
// lengths agree.
template <class T, class S>
void restore(std::span<T> field, const S& value) {
    if constexpr (std::is_same_v<std::vector<T>, S>)
        std::copy(value.begin(), value.end(), field.begin());
}

}  // namespace

// Row i gets snapshot i, which holds because the table is built once and not changed afterwards.
// Fields that are not persisted are reset too. The save store is left alone until the next Save.
void DataCentre::ResetToBuiltIn() {
    const auto& fields = Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        std::visit([](auto field, const auto& value) { restore(field, value); }, fields[i].ref, g_builtIn[i]);
}

namespace {

// `name` is a view into the caller's text and must not outlive it.
struct FieldPath {
    std::string_view name;
    int index = -1;  // element of an array, or -1
};

// Splits "UnlockEnvironment[1]" into the name and index 1; text without a bracket is all name and
// keeps index -1. In the example the bracket is at 17 and the length is 20, so the digits start at
// 18 and are 20 - 17 - 2 = 1 long.
std::optional<FieldPath> parsePath(std::string_view text) {
    FieldPath p{text};
    const auto open = text.find('[');
    if (open == std::string_view::npos)
        return p;
    // With an opening bracket found, a closing one at the end makes the text at least two
    // characters longer than the name, so the digit count below cannot wrap round.
    if (text.back() != ']')
        return std::nullopt;
    p.name = text.substr(0, open);
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    int index = -1;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Refuses "[]", "[1x]" and "[-1]". A negative index must not get through, since -1 means that
    // no element was named.
    if (ec != std::errc() || end != digits.data() + digits.size() || index < 0)
        return std::nullopt;
    p.index = index;
    return p;
}

// Names match exactly, case included. The pointer stays valid because the table is never changed
// after it is built.
const Field* findField(std::string_view name) {
    for (const Field& f : DataCentre::Fields())
        if (name == f.name)
            return &f;
    return nullptr;
}

std::string boolText(bool b) {
    return b ? "true" : "false";
}

// Seven significant digits without trailing zeros: 1.0f gives "1" and 0.5f gives "0.5".
std::string floatText(float f) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", double(f));
    return buffer;
}

}  // namespace

std::optional<std::string> DataCentre::FieldText(std::string_view name) {
    const auto path = parsePath(name);
    const Field* f = path ? findField(path->name) : nullptr;
    if (!f)
        return std::nullopt;
    // Alternatives 0 to 3 of FieldRef are the scalar pointers, 4 and 5 the spans. Reordering or
    // extending FieldRef means changing this test and its twin in SetField.
    const bool isArray = f->ref.index() >= 4;
    // Refuses both an index on a scalar ("Coins[0]") and an array without one
    // ("UnlockEnvironment").
    if (isArray != (path->index >= 0))
        return std::nullopt;
    struct Text {
        int index;
        std::optional<std::string> operator()(int* v) const { return std::to_string(*v); }
        std::optional<std::string> operator()(float* v) const { return floatText(*v); }
        std::optional<std::string> operator()(bool* v) const { return boolText(*v); }
        std::optional<std::string> operator()(std::string* v) const { return *v; }
        // The index is not negative here, as the check above let only indexed names reach an
        // array, so the cast is exact and one comparison is enough.
        std::optional<std::string> operator()(std::span<bool> v) const {
            if (size_t(index) >= v.size())
                return std::nullopt;
            return boolText(v[index]);
        }
        std::optional<std::string> operator()(std::span<int> v) const {
            if (size_t(index) >= v.size())
                return std::nullopt;
            return std::to_string(v[index]);
        }
    };
    return std::visit(Text{path->index}, f->ref);
}

namespace {

// from_chars stops at the first character it cannot use, so the end test is what refuses "12x".
// Leading spaces, a plus sign and numbers too large for an int are refused as well.
bool parseInt(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Accepts exactly the two words `boolText` writes; "True" and "1" are refused.
bool parseBool(std::string_view text, bool& out) {
    if (text == "true" || text == "false") {
        out = text == "true";
        return true;
    }
    return false;
}

// Takes plain and exponent forms, so "0.5" and "5e-1" give the same value, with a dot as the
// decimal point in any locale.
bool parseFloat(std::string_view text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Checks the name, then whether an index fits the kind of field, then the value. `why` is written
// only on failure. A change stays in memory until Save.
bool DataCentre::SetField(std::string_view name, std::string_view value, std::string& why) {
    const auto path = parsePath(name);
    const Field* f = path ? findField(path->name) : nullptr;
    if (!f) {
        // A malformed path such as "Coins[x]" ends here too, with the same message as an unknown
        // name.
        why = "no profile field named " + std::string(name);
        return false;
    }
    const bool isArray = f->ref.index() >= 4;
    if (isArray != (path->index >= 0)) {
        why = isArray ? std::string(path->name) + " is an array: name an element as " +
                            std::string(path->name) + "[i]"
                      : std::string(path->name) + " is not an array";
        return false;
    }
    bool ok = false;
    // Each branch names what it expects before parsing, so the message at the end can say it:
    // "AUTOFIRING needs true or false, not "maybe"".
    std::string kind;
    std::visit(
        [&](auto field) {
            using F = decltype(field);
            if constexpr (std::is_same_v<F, int*>) {
                kind = "an integer";
                ok = parseInt(value, *field);
            } else if constexpr (std::is_same_v<F, float*>) {
                kind = "a number";
                ok = parseFloat(value, *field);
            } else if constexpr (std::is_same_v<F, bool*>) {
                kind = "true or false";
                ok = parseBool(value, *field);
            } else if constexpr (std::is_same_v<F, std::string*>) {
                *field = std::string(value);
                ok = true;
            } else {
                if (size_t(path->index) >= field.size()) {
                    kind = "an index below " + std::to_string(field.size());
                    return;
                }
                using E = typename F::element_type;
                // Parsed into a local and stored only on success, so a refused value leaves the
                // element as it was.
                E element{};
                if constexpr (std::is_same_v<E, bool>) {
                    kind = "true or false";
                    ok = parseBool(value, element);
                } else {
                    kind = "an integer";
                    ok = parseInt(value, element);
                }
                if (ok)
                    field[path->index] = element;
            }
        },
        f->ref);
    if (!ok)
        why = std::string(name) + " needs " + kind + ", not \"" + std::string(value) + "\"";
    return ok;
}

// Hands out the live array, so writing through the pointer changes the profile and the next Save
// stores it. EnvID is 0 until a forest is chosen, which gives null here, so callers must test the
// result.
std::array<bool, 10>* DataCentre::LevelUnlocks(int envId) {
    switch (envId) {
        case 1:
            return &UnlockCrowBird_Environment01;
        case 2:
            return &UnlockCrowBird_Environment02;
        case 3:
            return &UnlockCrowBird_Environment03;
        default:
            return nullptr;
    }
}
