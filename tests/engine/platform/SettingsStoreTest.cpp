/*
 * Checks how SettingsStore keeps typed values by key and carries them through a JSON file. Most
 * tests work on a file in a directory of their own, often reading it back through a second store
 * so that the values must come from disk and not from memory. Two tests run a whole engine
 * instead, because there the frame loop decides when to save and when to try again. Warnings are
 * checked through the captured log, which is shared, so it is cleared before the step that should
 * write them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

// The file was never written, so opening a missing one must work and leave the store empty. hasKey
// is what tells an absent key from a stored zero.
TEST(SettingsStore, AbsentKeysReadAsZeroOrEmpty) {
    test::TempDir dir;
    SettingsStore store;
    store.open(dir.file("settings.json"));
    EXPECT_EQ(store.getInt("CurrentWeapon"), 0);
    EXPECT_EQ(store.getFloat("Volume"), 0.0f);
    EXPECT_EQ(store.getString("Consent"), "");
    EXPECT_FALSE(store.hasKey("CurrentWeapon"));
}

TEST(SettingsStore, ValuesSurviveSaveAndReopen) {
    test::TempDir dir;
    const std::string path = dir.file("settings.json");
    {
        SettingsStore store;
        store.open(path);
        store.setInt("CurrentWeapon", 3);
        store.setFloat("Volume", 0.25f);
        store.setString("Consent", "yes");
        ASSERT_TRUE(store.save());
    }
    SettingsStore again;
    again.open(path);
    EXPECT_EQ(again.getInt("CurrentWeapon"), 3);
    EXPECT_FLOAT_EQ(again.getFloat("Volume"), 0.25f);
    EXPECT_EQ(again.getString("Consent"), "yes");
    // A save must leave no temporary file behind, so a sweep of the directory finds nothing to
    // remove.
    EXPECT_EQ(FileSystem::removeStaleTemporaries(dir.path()), 0);
}

TEST(SettingsStore, DamagedFileGivesEmptyStoreWithWarning) {
    test::TempDir dir;
    const std::string path = dir.file("settings.json");
    ASSERT_TRUE(FileSystem::writeTextAtomic(path, "{ not json"));
    // Cleared so that a warning from an earlier test cannot satisfy the check below.
    Log::clearCaptured();
    SettingsStore store;
    store.open(path);
    EXPECT_EQ(store.getInt("x"), 0);
    EXPECT_TRUE(Log::contains("not valid JSON"));
}

TEST(SettingsStore, EngineWritesChangesAtFrameEnd) {
    test::TestEngine world;
    world.engine().settings().setInt("Music", 1);
    // No save() is called here: stepping the engine has to write the change by itself.
    world.step();
    SettingsStore reread;
    reread.open(world.dataDir().file("settings.json"));
    EXPECT_EQ(reread.getInt("Music"), 1);
}

}  // namespace

namespace {

// The UTF-8 bytes of U+FFFD, the replacement character.
const std::string kReplacement = "\xEF\xBF\xBD";

// Used to abort the game at its save: the JSON writer threw on the bytes FF FE.
TEST(SettingsStore, TextThatIsNotUtf8IsRepairedWhereItEntersSoSavingWorks) {
    test::TempDir dir;
    Log::clearCaptured();
    SettingsStore store;
    store.open(dir.file("settings.json"));
    store.setString("name", "\xFF\xFE");
    // Keys are repaired as well as values, so after reopening the entry is found under the
    // repaired key.
    store.setInt("key\xC0", 1);
    ASSERT_TRUE(store.save());
    SettingsStore again;
    again.open(dir.file("settings.json"));
    EXPECT_EQ(again.getString("name"), kReplacement + kReplacement);
    EXPECT_EQ(again.getInt("key" + kReplacement), 1);
    // One warning for each text repaired, not for each bad byte: three bytes were bad, but only
    // one value and one key.
    EXPECT_EQ(Log::count("is not valid UTF-8; its bad bytes are kept as U+FFFD"), 2);
}

TEST(SettingsStore, FloatsThatAreNotFiniteAreRefusedAndTheOldValueStays) {
    test::TempDir dir;
    Log::clearCaptured();
    SettingsStore store;
    store.open(dir.file("settings.json"));
    // A finite value goes in first, so that the refused NaN has something it could wrongly
    // overwrite. Gain never had one, so its refusal must leave no key at all.
    store.setFloat("Volume", 0.5f);
    store.setFloat("Volume", std::numeric_limits<float>::quiet_NaN());
    store.setFloat("Gain", std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(store.getFloat("Volume"), 0.5f);
    EXPECT_FALSE(store.hasKey("Gain"));
    EXPECT_TRUE(Log::contains("not storing Volume = nan: only finite numbers are kept"));
}

// One settings file with a bad entry, what must be read back under one key, and a part of the
// warning expected.
struct FileCase {
    const char* name;
    const char* json;
    const char* key;
    const char* kept;  // the value read back as text, or null when the entry is dropped
    const char* warning;
};
void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}
class SettingsFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(SettingsFile, BadValuesAreClampedOrDroppedWithAWarningNamingTheKey) {
    const FileCase& c = GetParam();
    test::TempDir dir;
    const std::string path = dir.file("settings.json");
    ASSERT_TRUE(FileSystem::writeTextAtomic(path, c.json));
    Log::clearCaptured();
    SettingsStore store;
    store.open(path);
    const auto text = store.text(c.key);
    // A dropped entry gives no text and its case a null, so both sides turn into the same marker
    // and one comparison serves both outcomes.
    EXPECT_EQ(text.value_or("<dropped>"), c.kept ? c.kept : "<dropped>");
    EXPECT_TRUE(Log::contains(c.warning)) << c.warning;
    // Whatever was read is written back as numbers and texts, never as null.
    store.setInt("touched", 1);
    ASSERT_TRUE(store.save());
    // Searching the whole file works because no key or value in the cases contains the word
    // "null".
    EXPECT_EQ(FileSystem::readText(path).value().find("null"), std::string::npos);
}

// Numbers of the right kind but out of range are clamped to the nearest limit: 3000000000 becomes
// 2147483647. Values of the wrong kind are dropped, even where a conversion looks obvious, such as
// the text "5" or the fraction 2.5. In SectionIsAnArray only the bad section is lost and Kept is
// still read as 1, while an array as the whole document leaves nothing.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsFile,
    ::testing::Values(
        FileCase{"IntAboveRange", R"({"ints": {"Coins": 3000000000}})", "Coins", "2147483647",
                 "ints.Coins = 3000000000 is beyond the 32-bit range; clamped to 2147483647"},
        FileCase{"IntBelowRange", R"({"ints": {"Coins": -3000000000}})", "Coins", "-2147483648",
                 "ints.Coins = -3000000000 is beyond the 32-bit range; clamped to -2147483648"},
        FileCase{"FloatBeyondRange", R"({"floats": {"Volume": -1e39}})", "Volume", "-3.4028235e+38",
                 "floats.Volume = -1e+39 is beyond the range of a float; clamped to -3.4028235e+38"},
        FileCase{"NumberAsText", R"({"ints": {"Coins": "5"}})", "Coins", nullptr,
                 "ints.Coins holds a string, not a whole number; dropped"},
        FileCase{"FractionAsInt", R"({"ints": {"Coins": 2.5}})", "Coins", nullptr,
                 "ints.Coins holds 2.5, not a whole number; dropped"},
        FileCase{"NumberAsString", R"({"strings": {"Name": 5}})", "Name", nullptr,
                 "strings.Name holds 5, not a text; dropped"},
        FileCase{"SectionIsAnArray", R"({"floats": [1, 2], "ints": {"Kept": 1}})", "Kept", "1",
                 "\"floats\" in "},
        FileCase{"DocumentIsAnArray", R"([{"ints": {"Coins": 1}}])", "Coins", nullptr,
                 "holds a JSON array, not an object of settings; starting with empty settings"}));

// A data directory that cannot be written used to cost a warning and a write every frame.
TEST(SettingsStore, AFailingSaveSaysWhyOnceAndTriesAgainLessOften) {
    test::TestEngine world;
    const std::string path = world.dataDir().file("settings.json");
    // Creates a directory at the very path of the settings file, so that a finished temporary file
    // cannot be renamed onto it.
    FileSystem::makeDirectories(path + "/in-the-way");
    Log::clearCaptured();
    SettingsStore& store = world.engine().settings();
    store.setInt("Music", 1);
    world.step();  // first try fails; the next come 1, 2, 4 and 8 seconds after each failure
    EXPECT_EQ(store.lastError(), "cannot replace the file: Is a directory");
    // Tries fall at about 1, 3 and 7 seconds and fail too, which makes four failures with the
    // first.
    world.stepSeconds(8.0);
    // The way is clear from here on, yet the store must stay dirty until its next try is due.
    std::filesystem::remove_all(path);
    world.stepSeconds(6.9);  // 14.9 s: the fifth try is due at 15 s
    EXPECT_TRUE(store.dirty());
    world.stepSeconds(0.2);
    EXPECT_FALSE(store.dirty());
    // Five tries were made and four failed, but the reason is logged only for the first failure.
    EXPECT_EQ(
        Log::count("SettingsStore: could not write " + path + ": cannot replace the file: Is a directory"),
        1);
    EXPECT_TRUE(Log::contains("after 4 failed tries"));
}

}  // namespace
