#include <gtest/gtest.h>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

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
    EXPECT_FALSE(FileSystem::exists(path + ".tmp"));
}

TEST(SettingsStore, DamagedFileGivesEmptyStoreWithWarning) {
    test::TempDir dir;
    const std::string path = dir.file("settings.json");
    FileSystem::writeTextAtomic(path, "{ not json");
    Log::clearCaptured();
    SettingsStore store;
    store.open(path);
    EXPECT_EQ(store.getInt("x"), 0);
    EXPECT_TRUE(Log::contains("not valid JSON"));
}

TEST(SettingsStore, EngineWritesChangesAtFrameEnd) {
    test::TestEngine world;
    world.engine().settings().setInt("Music", 1);
    world.step();
    SettingsStore reread;
    reread.open(world.dataDir().file("settings.json"));
    EXPECT_EQ(reread.getInt("Music"), 1);
}

}  // namespace
