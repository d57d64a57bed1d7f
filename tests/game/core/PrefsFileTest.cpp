/*
 * Exercises PrefsFile, a typed key-value table kept in one text file, from both ends. Some tests
 * set values, flush and inspect the text; others put raw text in the save file and check what the
 * store makes of it. The store is reached through static calls, so its table lives on until
 * Unload, which stands for the end of a process. Flush has to come before Unload wherever a value
 * should survive, and the log is read only after a getter has needed the parsed file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include "engine/platform/FileSystem.h"

#include "engine/platform/Log.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

class PrefsFileTest : public test::ProfileFixture {
protected:
    /// Writes `line` as the save file and starts the store on it, as a new process would.
    void startWith(const std::string& line) {
        // A failed ASSERT returns only from this helper, not from the test that called it, so
        // later failures in that test may merely follow from this one.
        ASSERT_TRUE(FileSystem::writeTextAtomic(saveFile(), line));
        // Dropping the table comes after the write; a table still in memory would answer the reads
        // and the new text would not be parsed.
        PrefsFile::Unload();
    }
    // A missing file becomes a marker text that matches no expected record, so a comparison fails
    // readably instead of throwing on an empty optional.
    std::string fileLine() { return FileSystem::readFirstLine(saveFile()).value_or("<no file>"); }
};

// Keys are set in one order and expected in another: the file is sorted by key, with capitals
// before the small n of noAds. An empty string leaves two blanks between its colons.
TEST_F(PrefsFileTest, WritesTheDocumentedRecordFormat) {
    PrefsFile::SetInt("Coins", 1000);
    PrefsFile::SetFloat("MUSIC", 1.0f);
    PrefsFile::SetBool("noAds", false);
    PrefsFile::SetString("LastDateAd1", "");
    PrefsFile::Flush();
    // Reads the whole text rather than the first line, so that the closing newline is checked too.
    const std::string text = FileSystem::readText(saveFile()).value();
    EXPECT_EQ(text,
              "Coins : 1000 : System.Int32 ; LastDateAd1 :  : System.String ; MUSIC : 1 : System.Single ; "
              "noAds : False : System.Boolean\n");
}

TEST_F(PrefsFileTest, SeparatorsInKeysAndValuesRoundTrip) {
    PrefsFile::SetString("a:b;c", "x ; y : z\\:");
    PrefsFile::Flush();
    // Only the colon and the semicolon gain a backslash. The value's own backslash is written as
    // it is, so the ending z\: becomes z\\: in the file.
    EXPECT_NE(fileLine().find("a\\:b\\;c : x \\; y \\: z\\\\:"), std::string::npos) << fileLine();
    // Without this the getter would answer from memory and the escapes would not be undone from
    // the file.
    PrefsFile::Unload();
    EXPECT_EQ(PrefsFile::GetString("a:b;c"), "x ; y : z\\:");
}

// A value and the text expected for it after the key: the value's own text, the separator and the
// type name.
struct ValueCase {
    PrefsFile::Value value;
    const char* written;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ValueCase; failure messages then show the text instead of raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.written;
}
class PrefsFileValues : public test::ProfileFixture, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(PrefsFileValues, ReadBackEqualAfterRestart) {
    const auto& [value, written] = GetParam();
    // The store has one setter per type, so the alternative held by the variant picks the setter.
    std::visit(
        [](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // Branches that don't match are discarded at compile time, so SetInt is not compiled
            // with a string. An alternative added to Value without a branch here would set
            // nothing.
            if constexpr (std::is_same_v<V, int>)
                PrefsFile::SetInt("k", v);
            if constexpr (std::is_same_v<V, float>)
                PrefsFile::SetFloat("k", v);
            if constexpr (std::is_same_v<V, bool>)
                PrefsFile::SetBool("k", v);
            if constexpr (std::is_same_v<V, std::string>)
                PrefsFile::SetString("k", v);
        },
        value);
    PrefsFile::Flush();
    // Skips the four characters of "k : " and compares as many as the case lists. For -42 that is
    // 18 characters, "-42 : System.Int32".
    EXPECT_EQ(FileSystem::readFirstLine(saveFile()).value().substr(4, std::string(written).size()), written);
    PrefsFile::Unload();
    // GetString also answers for keys of other types, giving their text, so one comparison serves
    // every kind. Floats are therefore compared as text, not bit by bit.
    EXPECT_EQ(PrefsFile::GetString("k"), PrefsFile::ValueText(value));
    EXPECT_TRUE(PrefsFile::HasKey("k"));
}

// One third pins the float format at seven significant digits, and the empty string checks that a
// record with nothing between its separators is still complete.
INSTANTIATE_TEST_SUITE_P(Kinds, PrefsFileValues,
                         ::testing::Values(ValueCase{-42, "-42 : System.Int32"},
                                           ValueCase{0.5f, "0.5 : System.Single"},
                                           ValueCase{1.0f / 3.0f, "0.3333333 : System.Single"},
                                           ValueCase{true, "True : System.Boolean"},
                                           ValueCase{std::string(), " : System.String"},
                                           ValueCase{std::string("hello"), "hello : System.String"}));

// Reading with a default counts as a change: the key enters the table and the next Flush writes
// it, though no setter was called.
TEST_F(PrefsFileTest, GetterWithDefaultAddsTheKeyAndFlushWritesIt) {
    EXPECT_FALSE(PrefsFile::HasKey("Coins"));
    EXPECT_EQ(PrefsFile::GetInt("Coins", 1000), 1000);
    EXPECT_TRUE(PrefsFile::HasKey("Coins"));
    PrefsFile::Flush();
    EXPECT_EQ(fileLine(), "Coins : 1000 : System.Int32");
}

// An absent string comes back as an empty optional, which keeps it apart from a stored empty
// string; the other types fall back to zero or false.
TEST_F(PrefsFileTest, GettersWithoutDefaultAddNothing) {
    EXPECT_EQ(PrefsFile::GetInt("x"), 0);
    EXPECT_EQ(PrefsFile::GetFloat("x"), 0.0f);
    EXPECT_FALSE(PrefsFile::GetBool("x"));
    EXPECT_FALSE(PrefsFile::GetString("x").has_value());
    EXPECT_FALSE(PrefsFile::HasKey("x"));
}

// Deleting does not mark the table as changed, so Flush skips the write and the old record stays
// on disk for the next load.
TEST_F(PrefsFileTest, DeleteWithoutOtherChangesWritesNothing) {
    startWith("Coins : 5 : System.Int32\n");
    PrefsFile::DeleteKey("Coins");
    PrefsFile::DeleteAll();
    PrefsFile::Flush();
    EXPECT_EQ(fileLine(), "Coins : 5 : System.Int32");
}

// A successful Flush does not clear the changed mark. The file is removed between two flushes, and
// the second writes it again with no new value set.
TEST_F(PrefsFileTest, OnceChangedEveryFlushRewritesTheFile) {
    PrefsFile::SetInt("Coins", 1);
    PrefsFile::Flush();
    std::remove(saveFile().c_str());
    PrefsFile::Flush();
    EXPECT_EQ(fileLine(), "Coins : 1 : System.Int32");
}

TEST_F(PrefsFileTest, FailedWriteSaysWhyOnceAndKeepsTheTableForTheNextTry) {
    PrefsFile::SetInt("Coins", 7);
    // The save path itself becomes a directory with something in it, which makes the write fail on
    // demand.
    FileSystem::makeDirectories(saveFile() + "/in-the-way");  // a directory cannot be replaced by a file
    EXPECT_FALSE(PrefsFile::Flush());
    EXPECT_FALSE(PrefsFile::Flush());
    const std::string warning = "PrefsFile:Flush() opening file for writing failed: " + saveFile();
    // Both messages contain the common text, giving 2, but only one carries the reason in
    // brackets, giving 1.
    EXPECT_EQ(Log::count(warning), 2);
    EXPECT_EQ(Log::count(warning + " (cannot replace the file: Is a directory)"), 1);
    EXPECT_NE(PrefsFile::LastError(), "");
    // With the obstacle gone the same table, still holding 7, is written, and the success empties
    // LastError.
    std::filesystem::remove_all(saveFile());
    EXPECT_TRUE(PrefsFile::Flush());
    EXPECT_EQ(fileLine(), "Coins : 7 : System.Int32");
    EXPECT_EQ(PrefsFile::LastError(), "");
}

// Of 250 bad records the first 100 are logged one by one and the other 150 appear as a single
// count. The limit applies per kind of warning, and the good record is still read.
TEST_F(PrefsFileTest, ManyDamagedRecordsGiveAHundredWarningsAndACount) {
    std::string line = "Good : 3 : System.Int32";
    for (int i = 0; i < 250; ++i)
        line += " ; Bad" + std::to_string(i) + " : x : System.Int32";
    startWith(line + "\n");
    EXPECT_EQ(PrefsFile::GetInt("Good"), 3);
    EXPECT_EQ(Log::count("not a valid System.Int32"), 100);
    EXPECT_TRUE(Log::contains("150 more warnings of the kind \"bad value\" were left out"));
}

// The first three fields are used as key, value and type; a fourth is dropped without costing the
// record.
TEST_F(PrefsFileTest, ExtraFieldsAreIgnoredWithAWarning) {
    startWith("Coins : 5 : System.Int32 : junk\n");
    EXPECT_EQ(PrefsFile::GetInt("Coins"), 5);
    EXPECT_TRUE(Log::contains("PrefsFile:Deserialize() parameterContent has 4 elements"));
}

// A record to place behind a good one, and a piece of the message it has to leave in the log.
struct DamageCase {
    const char* line;
    const char* logged;
};
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.line;
}
class PrefsFileDamage : public PrefsFileTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefsFileDamage, BadRecordIsSkippedAndTheRestIsKept) {
    startWith(std::string("Good : 3 : System.Int32 ; ") + GetParam().line + "\n");
    // Also settles the duplicate case: the second "Good" record says 9, but the first one read, 3,
    // stays.
    EXPECT_EQ(PrefsFile::GetInt("Good"), 3);
    EXPECT_FALSE(PrefsFile::HasKey("Bad"));
    EXPECT_TRUE(Log::contains(GetParam().logged)) << GetParam().line;
}

// Numbers must be used up whole and be finite: 1.5x has a letter left over, and 1e39 is above the
// largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Records, PrefsFileDamage,
    ::testing::Values(
        DamageCase{"Bad : 3", "damaged record with 2 fields"},
        DamageCase{"Bad : lots : System.Int32", "\"Bad\" holds \"lots\", not a valid System.Int32"},
        DamageCase{"Bad : 1.5x : System.Single", "\"Bad\" holds \"1.5x\", not a valid System.Single"},
        DamageCase{"Bad : nan : System.Single", "\"Bad\" holds \"nan\", not a valid System.Single"},
        DamageCase{"Bad : -inf : System.Single", "\"Bad\" holds \"-inf\", not a valid System.Single"},
        DamageCase{"Bad : 1e39 : System.Single", "\"Bad\" holds \"1e39\", not a valid System.Single"},
        DamageCase{"Bad : maybe : System.Boolean", "\"Bad\" holds \"maybe\", not a valid System.Boolean"},
        DamageCase{"Bad : 1 : System.Decimal", "Unsupported type: System.Decimal"},
        DamageCase{"Good : 9 : System.Int32", "key \"Good\" occurs twice"}));

TEST_F(PrefsFileTest, TruncatedOrGarbageFileStartsWithWhatParses) {
    startWith("Coins : 50 : System.Int32 ; BirdHun");
    EXPECT_EQ(PrefsFile::GetInt("Coins"), 50);
    // The explicit length of 11 covers ten characters and the literal's closing zero, so the text
    // also holds a zero byte.
    startWith(std::string("\x7f\x01garbage\xff", 11));
    EXPECT_FALSE(PrefsFile::HasKey("Coins"));
}

TEST_F(PrefsFileTest, FloatReadsAllowBlanksSignsAndGroups) {
    startWith("A :  -1,000.5  : System.Single ; B : +2e3 : System.Single ; C :  TRUE  : System.Boolean\n");
    EXPECT_FLOAT_EQ(PrefsFile::GetFloat("A"), -1000.5f);
    EXPECT_FLOAT_EQ(PrefsFile::GetFloat("B"), 2000.0f);
    EXPECT_TRUE(PrefsFile::GetBool("C"));
}

TEST_F(PrefsFileTest, EmptyFileStartsEmpty) {
    startWith("\n");
    // A blank line must not turn into a record with an empty key.
    EXPECT_FALSE(PrefsFile::HasKey(""));
    EXPECT_EQ(PrefsFile::GetInt("Coins", 1000), 1000);
}

}  // namespace
