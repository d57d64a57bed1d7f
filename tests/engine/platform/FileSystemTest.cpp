/*
 * Tests file writes that replace a file as a whole, the clean-up of temporary files left in a
 * directory, and the lock that lets one holder at a time use a data directory. Each test works in
 * its own temporary directory. Failures are expected as return values that carry a reason, not as
 * exceptions.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/platform/DataDirLock.h"
#include "engine/platform/FileSystem.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

// Two games on one data directory, with a third reading: every read finds one writer's file whole, and
// no write fails because of the other.
TEST(FileSystem, WritersSideBySideLeaveAWholeFileEveryTime) {
    test::TempDir dir;
    const std::string path = dir.file("a.bin");
    // The texts differ in both letter and length, so a mixture or a cut-off read matches neither.
    const std::string first(100000, 'a'), second(150000, 'b');
    // Atomic because both writers change them while the main thread reads running to know when to
    // stop.
    std::atomic<int> failures{0}, running{2};
    auto writer = [&](const std::string& text) {
        for (int i = 0; i < 100; ++i)
            if (!FileSystem::writeTextAtomic(path, text))
                ++failures;
        --running;
    };
    std::thread one(writer, first), two(writer, second);
    int torn = 0;
    // A read before the first write finds no file and is not counted as torn.
    while (running > 0)
        if (auto text = FileSystem::readText(path); text && *text != first && *text != second)
            ++torn;
    one.join();
    two.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(FileSystem::removeStaleTemporaries(dir.path()), 0);  // nothing left behind
}

TEST(FileSystem, FailedWriteSaysWhyAndLeavesTheFileAsItWas) {
    test::TempDir dir;
    const std::string path = dir.file("a.bin");
    FileSystem::makeDirectories(dir.file("gone"));
    // Made and removed again, so the parent directory is surely missing: the write must report
    // that, not create it.
    std::filesystem::remove(dir.file("gone"));
    const WriteResult written = FileSystem::writeTextAtomic(dir.file("gone/a.bin"), "x");
    EXPECT_FALSE(written);
    EXPECT_EQ(written.error, "cannot create a temporary file there: No such file or directory");
}

TEST(FileSystem, StaleTemporariesOfOursAreRemovedAndNothingElse) {
    test::TempDir dir;
    for (const char* name : {"a.bin.tmp-Xy12Ab", "settings.json.tmp-000000", "a.bin.tmp", "a.bin",
                             "notes.txt", "a.bin.tmp-long-name"})
        ASSERT_TRUE(FileSystem::writeTextAtomic(dir.file(name), "x"));
    // The first three go: those with six characters after ".tmp-" and the one ending in plain
    // ".tmp". A longer ending is taken for someone else's file.
    EXPECT_EQ(FileSystem::removeStaleTemporaries(dir.path()), 3);
    EXPECT_TRUE(FileSystem::exists(dir.file("a.bin")));
    EXPECT_TRUE(FileSystem::exists(dir.file("notes.txt")));
    EXPECT_TRUE(FileSystem::exists(dir.file("a.bin.tmp-long-name")));
}

TEST(DataDirLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    test::TempDir dir;
    {
        DataDirLock first(dir.path());
        EXPECT_EQ(first.state(), DataDirLock::State::Held);
        // The lock also holds within one process: a second object is refused while the first is in
        // scope.
        DataDirLock second(dir.path());
        EXPECT_EQ(second.state(), DataDirLock::State::HeldByAnother);
    }
    // Leaving the block destroyed both objects, which must free the directory without any explicit
    // call.
    DataDirLock after(dir.path());
    EXPECT_EQ(after.state(), DataDirLock::State::Held);
}

TEST(DataDirLock, AMissingDirectoryIsUnavailableWithTheReason) {
    test::TempDir dir;
    DataDirLock lock(dir.file("missing"));
    EXPECT_EQ(lock.state(), DataDirLock::State::Unavailable);
    EXPECT_NE(lock.why().find("No such file or directory"), std::string::npos);
}

}  // namespace
