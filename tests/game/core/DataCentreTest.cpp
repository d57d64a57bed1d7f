/*
 * Checks that the player's values survive saving and loading through a one-line file of records,
 * each written as key, value and type. The tests compare the fields in memory with that line, feed
 * in damaged records, and set fields by name. The fields are static and shared, so the storage
 * tests call Load before they read or change them.
 */
#include <gtest/gtest.h>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

// Counts records by their separators: one for a line that isn't empty and one more for each
// separator, so "a ; b" gives 2.
int recordCount(const std::string& line) {
    int n = line.empty() ? 0 : 1;
    // The search leaves at on the separator, and the step of 3 moves past its three characters so
    // that it isn't found again.
    for (size_t at = 0; (at = line.find(" ; ", at)) != std::string::npos; at += 3)
        ++n;
    return n;
}

class DataCentreTest : public test::ProfileFixture {};

TEST_F(DataCentreTest, FirstSaveOfAFreshInstallWritesExactly83Keys) {
    DataCentre::Load();
    DataCentre::Save();
    // Calling value() on an empty result throws, so the test fails here if there is no line to
    // read.
    const std::string line = FileSystem::readFirstLine(saveFile()).value();
    EXPECT_EQ(recordCount(line), 83);
    for (const char* key : {"Coins : 1000 : System.Int32", "UnlockEnvironment0 : True : System.Boolean",
                            "UnlockEnvironment2 : False : System.Boolean",
                            "UnlockCrowBird_Environment010 : True : System.Boolean",
                            "UnlockedSecondaryWeapon0 : 1 : System.Int32", "MUSIC : 1 : System.Single",
                            "LastDateAd1 :  : System.String", "AdsIncrement50000 : 0 : System.Int32"})
        EXPECT_NE(line.find(key), std::string::npos) << key;
    // These two fields live in memory only, so their names must not reach the file.
    EXPECT_EQ(line.find("EnvID"), std::string::npos);
    EXPECT_EQ(line.find("totalGrenades"), std::string::npos);
}

TEST_F(DataCentreTest, BuiltInValuesOnFirstLaunch) {
    DataCentre::Load();
    EXPECT_EQ(DataCentre::Coins, 1000);
    for (auto* levels : {&DataCentre::UnlockCrowBird_Environment01, &DataCentre::UnlockCrowBird_Environment02,
                         &DataCentre::UnlockCrowBird_Environment03}) {
        EXPECT_TRUE((*levels)[0]);
        // Together with the check above, a count of one means that only the first level is open.
        EXPECT_EQ(std::count(levels->begin(), levels->end(), true), 1);
    }
    EXPECT_EQ(DataCentre::UnlockEnvironment, (std::array<bool, 3>{true, false, false}));
}

TEST_F(DataCentreTest, LoadWithoutSaveUndoesAnInMemoryChange) {
    DataCentre::Load();
    DataCentre::Coins = 1500;
    DataCentre::Save();
    // The 9 is never saved, so Load must bring back the 1500 of the last Save.
    DataCentre::Coins = 9;
    DataCentre::Load();
    EXPECT_EQ(DataCentre::Coins, 1500);
}

TEST_F(DataCentreTest, PersistedFieldsSurviveARestartAndMemoryOnlyOnesDoNot) {
    DataCentre::Load();
    DataCentre::Coins = 4321;
    DataCentre::UnlockEnvironment[1] = true;
    DataCentre::SOUND = 0.25f;
    DataCentre::LastDateAd1 = "638400000000000000";
    DataCentre::EnvID = 2;
    DataCentre::totalGrenades = 3;
    DataCentre::PrimarySelectionState = 1;
    DataCentre::Save();
    // Without this step the values could still come from memory and would prove nothing about the
    // file.
    freshProcess();
    DataCentre::Load();
    EXPECT_EQ(DataCentre::Coins, 4321);
    EXPECT_TRUE(DataCentre::UnlockEnvironment[1]);
    EXPECT_FLOAT_EQ(DataCentre::SOUND, 0.25f);
    EXPECT_EQ(DataCentre::LastDateAd1, "638400000000000000");
    // This field and the two below were set to 2, 3 and 1 before the save. They have no record in
    // the file, so they start again at 0.
    EXPECT_EQ(DataCentre::EnvID, 0);
    EXPECT_EQ(DataCentre::totalGrenades, 0);
    EXPECT_EQ(DataCentre::PrimarySelectionState, 0);
}

TEST_F(DataCentreTest, DamagedSaveKeepsWhatParsesAndDefaultsTheRest) {
    // Each record is judged on its own: "many" is no number, noAds has the wrong type and "Sou" is
    // cut off, yet the good records for Coins and UnlockEnvironment1 are still read.
    ASSERT_TRUE(FileSystem::writeTextAtomic(
        saveFile(),
        "Coins : 77 : System.Int32 ; BirdHunted : many : System.Int32 ; noAds : 1 : "
        "System.String ; UnlockEnvironment1 : True : System.Boolean ; Sou"));
    // The test wrote the file directly, so whatever PrefsFile holds is dropped first to make Load
    // read the new text.
    PrefsFile::Unload();
    DataCentre::Load();
    EXPECT_EQ(DataCentre::Coins, 77);
    EXPECT_EQ(DataCentre::BirdHunted, 0);
    EXPECT_FALSE(DataCentre::noAds);  // a text where a flag belongs: the default stands
    EXPECT_TRUE(DataCentre::UnlockEnvironment[1]);
    EXPECT_FLOAT_EQ(DataCentre::SOUND, 1.0f);
}

TEST_F(DataCentreTest, VolumesThatAreNotFiniteFallBackToTheirDefaults) {
    ASSERT_TRUE(FileSystem::writeTextAtomic(
        saveFile(), "MUSIC : NaN : System.Single ; SOUND : -Infinity : System.Single"));
    PrefsFile::Unload();
    DataCentre::Load();
    EXPECT_FLOAT_EQ(DataCentre::MUSIC, 1.0f);
    EXPECT_FLOAT_EQ(DataCentre::SOUND, 1.0f);
    // The refused value is also logged with its key, its text and the expected type, so the
    // fallback doesn't pass unnoticed.
    EXPECT_TRUE(Log::contains("\"MUSIC\" holds \"NaN\", not a valid System.Single"));
}

struct FieldCase {
    const char* name;
    const char* value;
    bool ok;
};
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name << " = " << c.value;
}
class DataCentreFields : public test::ProfileFixture, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(DataCentreFields, SetByNameAndReadBack) {
    std::string why;
    EXPECT_EQ(DataCentre::SetField(GetParam().name, GetParam().value, why), GetParam().ok) << why;
    if (GetParam().ok) {
        // The text read back must equal the text that was set, so the table uses the form
        // FieldText gives, such as "true" in lower case where the save file has "True".
        EXPECT_EQ(DataCentre::FieldText(GetParam().name), GetParam().value);
    } else {
        // A refusal has to come with a reason for the caller to show.
        EXPECT_FALSE(why.empty());
    }
}

// UnlockEnvironment has three entries, so [2] is the last index allowed and [3] is refused, as is
// the array's name without an index.
INSTANTIATE_TEST_SUITE_P(
    Table, DataCentreFields,
    ::testing::Values(FieldCase{"Coins", "250", true}, FieldCase{"MUSIC", "0.5", true},
                      FieldCase{"noAds", "true", true}, FieldCase{"LastDateAd1", "some text", true},
                      FieldCase{"UnlockEnvironment[2]", "true", true},
                      FieldCase{"PrimaryEquiped[3]", "1", true}, FieldCase{"Coins", "lots", false},
                      FieldCase{"noAds", "yes", false}, FieldCase{"UnlockEnvironment[3]", "true", false},
                      FieldCase{"UnlockEnvironment", "true", false}, FieldCase{"Nope", "1", false}));

}  // namespace
