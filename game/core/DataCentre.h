#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The player profile: cash, hunt total, unlocks, equipment, volumes, reward bookkeeping and the forest and
/// level being played. All state is static and shared by every screen and game-play component. `Save`
/// copies the persisted fields into the save store and flushes it; `Load` copies them back. Fields that are
/// not persisted start from their built-in values at every launch. What an item costs is not the player's
/// but the game's: prices are in the weapon catalogue (game/content/Weapons.h), which the shop reads.
class DataCentre {
public:
    // Persisted scalars, in the order Save writes them.
    static inline int Coins = 1000;
    static inline int BirdHunted = 0;
    static inline bool noAds = false;
    static inline bool isSMGPurchased = false;
    static inline float MUSIC = 1.0f;
    static inline float SOUND = 1.0f;
    static inline bool AUTOFIRING = true;
    static inline int OneTimePopupCoins = 1;
    static inline int OneTimeTotalCoins = 1;
    static inline bool CutSceneShown = false;
    static inline bool FirstTimeReward = true;
    /// Zero-based level within the chosen forest. [0-9]
    static inline int CurrentLevel = 0;
    /// Moment of the last daily-reward claim, in the daily reward's packed text form.
    static inline std::string LastDateAd1;

    // Persisted arrays, one save-store key per element (prefix + index).
    static inline std::array<bool, 7> UnlockBirdEnvironment1 = {true};
    static inline std::array<bool, 7> UnlockBirdEnvironment2 = {true};
    static inline std::array<bool, 7> UnlockBirdEnvironment3 = {true};
    static inline std::array<bool, 10> UnlockCrowBird_Environment01 = {true};
    static inline std::array<bool, 10> UnlockCrowBird_Environment02 = {true};
    static inline std::array<bool, 10> UnlockCrowBird_Environment03 = {true};
    static inline std::array<bool, 3> UnlockEnvironment = {true, false, false};
    static inline std::array<int, 2> UnlockedSecondaryWeapon = {1, 0};
    static inline std::array<int, 4> UnlockPrimaryWeapon = {0, 0, 0, 0};
    static inline std::array<int, 4> PrimaryEquiped = {0, 0, 0, 0};
    static inline std::array<int, 2> SecondaryEquiped = {1, 0};

    // Persisted reward counters.
    static inline int AdsIncrement2000 = 0;
    static inline int AdsIncrement5000 = 0;
    static inline int AdsIncrement15000 = 0;
    static inline int AdsIncrement50000 = 0;

    // In memory only.
    /// The forest chosen on the main menu, 1 to 3 (0 until one is chosen).
    static inline int EnvID = 0;
    static inline bool backButtonDisable = false;
    static inline std::array<int, 10> LevelCompleteCash = {100, 120, 120, 250, 150, 200, 220, 300, 200, 250};
    static inline std::array<int, 10> LevelCompleteBonus = {30, 40, 50, 70, 60, 70, 70, 80, 70, 80};
    static inline std::array<int, 19> DailyRewardArray = {200,  300,  400,  500,  600,  700,  800,
                                                          900,  1000, 1100, 1200, 1300, 1400, 1500,
                                                          1600, 1700, 1800, 1900, 2000};
    static inline int totalGrenades = 0;
    static inline int PrimarySelectionState = 0;
    static inline int SecondarySelectionState = 0;
    static inline int GrenadeSelectionState = 0;

    /// Writes every persisted field into the save store, then flushes it to disk. Returns false when the
    /// file could not be written (the store has logged why; the next Save tries again).
    static bool Save();
    /// Reads every persisted field from the save store; a key the store lacks keeps the field's current
    /// value (and is added to the store's table).
    static void Load();

    /// The level unlocks of forest `envId` (1-3: UnlockCrowBird_Environment01-03), or null for any other.
    static std::array<bool, 10>* LevelUnlocks(int envId);

    /// Every field back to its built-in value, as at a process start (tests).
    static void ResetToBuiltIn();

    /// A profile field reached by name, for the automation script and tests.
    using FieldRef = std::variant<int*, float*, bool*, std::string*, std::span<bool>, std::span<int>>;
    struct Field {
        const char* name;
        FieldRef ref;
        bool persisted;
    };
    /// Every field, persisted ones first in save order.
    static const std::vector<Field>& Fields();
    /// The field `name` ("Coins", or an element "UnlockEnvironment[1]") as text ("1000", "0.5", "true"),
    /// or an empty optional when there is no such field.
    static std::optional<std::string> FieldText(std::string_view name);
    /// Sets field `name` from text as a person types it; false (and `why`) when the name or value is bad.
    static bool SetField(std::string_view name, std::string_view value, std::string& why);

private:
    template <class T>
    static void SaveArray(std::span<const T> array, const std::string& tag);
    template <class T>
    static void LoadArray(std::span<T> array, const std::string& tag);
};
