// A game that saves all the time (ww_save_loop: the profile and the settings, one numbered save after
// another) is killed with SIGKILL at random moments, a few hundred times. After each kill the files on
// disk are the save before the kill or the one being written, each whole (every record reads back), and
// nothing else is left but temporaries, which no reader takes for a save and the next start removes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/PrefsFile.h"
#include "tests/reliability/SaveStamp.h"
#include "tests/support/ProfileFixture.h"

extern char** environ;

namespace ww::test {
namespace {

constexpr int kKills = 300;

/// The save loop running in a process of its own, its stdout read through a pipe.
class SaveLoop {
public:
    explicit SaveLoop(const std::string& dir) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::string program = WW_SAVE_LOOP;
        char* argv[] = {program.data(), const_cast<char*>(dir.c_str()), nullptr};
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        m_out = fds[0];
    }
    ~SaveLoop() {
        kill();
        if (m_out >= 0)
            ::close(m_out);
    }

    /// Waits (up to 30 s) until the loop reports a finished save; false when it ended or hung first.
    bool waitForASave() {
        while (m_text.find('\n') == std::string::npos) {
            pollfd p{m_out, POLLIN, 0};
            if (::poll(&p, 1, 30000) <= 0 || !readSome())
                return false;
        }
        return true;
    }

    /// Kills the loop with SIGKILL and waits for it to end.
    void kill() {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

    /// The number of the last save the loop reported finished, once it was killed.
    std::optional<int> lastReported() {
        while (readSome()) {
        }
        const size_t end = m_text.rfind('\n');
        if (end == std::string::npos)
            return std::nullopt;
        const size_t start = m_text.rfind('\n', end - 1);
        return std::stoi(m_text.substr(start == std::string::npos ? 0 : start + 1));
    }

private:
    bool readSome() {
        char buffer[4096];
        const ssize_t n = ::read(m_out, buffer, sizeof buffer);
        if (n > 0)
            m_text.append(buffer, size_t(n));
        return n > 0;
    }

    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_text;
};

/// The save numbers the files on disk hold, as the game reads them at a start; nothing for a file that is
/// missing, lost a record or mixes two saves.
struct OnDisk {
    std::optional<int> profile;
    std::optional<int> settings;
};

class KillPoint : public ProfileFixture {
protected:
    const std::string& dir() const { return world.dataDir().path(); }

    OnDisk readBack() {
        OnDisk disk;
        freshProcess();
        Log::clearCaptured();
        const auto keys = stamp::profileKeys();
        const bool everyKey = std::all_of(keys.begin(), keys.end(), PrefsFile::HasKey);
        DataCentre::Load();
        if (everyKey && Log::count("PrefsFile") == 0)
            disk.profile = stamp::ofProfile();
        SettingsStore settings;
        settings.open(FileSystem::join(dir(), "settings.json"));
        if (Log::count("SettingsStore") == 0)
            disk.settings = stamp::ofSettings(settings);
        return disk;
    }

    /// The files in the data directory besides the two saves.
    std::vector<std::string> others() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir())) {
            const std::string name = entry.path().filename().string();
            if (name != "a.bin" && name != "settings.json")
                names.push_back(name);
        }
        return names;
    }
};

bool isTemporaryOfASave(const std::string& name) {
    return name.starts_with("a.bin.tmp-") || name.starts_with("settings.json.tmp-");
}

TEST_F(KillPoint, EveryKillLeavesThePreviousOrTheNewSaveWhole) {
    {
        SaveLoop first(dir());
        ASSERT_TRUE(first.waitForASave()) << "the save loop never finished a save";
    }
    std::mt19937 random(14);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    int killedMidWrite = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SaveLoop loop(dir());
        // Kills land in the saving, not in the start-up before it.
        ASSERT_TRUE(loop.waitForASave()) << "kill " << kill << ": the save loop never finished a save";
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        loop.kill();
        const std::optional<int> done = loop.lastReported();
        ASSERT_TRUE(done.has_value());

        const OnDisk disk = readBack();
        ASSERT_TRUE(disk.profile.has_value()) << "kill " << kill << ": a.bin is not one whole save";
        ASSERT_TRUE(disk.settings.has_value()) << "kill " << kill << ": settings.json is not one whole save";
        // The profile is saved before the settings, so the settings are never ahead of it.
        EXPECT_TRUE(*disk.profile == *done || *disk.profile == *done + 1)
            << "kill " << kill << ": a.bin holds save " << *disk.profile << " after save " << *done;
        EXPECT_TRUE(*disk.settings == *done || *disk.settings == *done + 1)
            << "kill " << kill << ": settings.json holds save " << *disk.settings << " after save " << *done;
        EXPECT_LE(*disk.settings, *disk.profile) << "kill " << kill;

        const std::vector<std::string> left = others();
        for (const std::string& name : left)
            EXPECT_TRUE(isTemporaryOfASave(name)) << "kill " << kill << " left " << name;
        killedMidWrite += !left.empty();
        // What the game's start does with them: afterwards only the saves are there.
        EXPECT_EQ(FileSystem::removeStaleTemporaries(dir()), int(left.size()));
        EXPECT_TRUE(others().empty()) << "kill " << kill;
        if (HasFailure())
            return;
    }
    // With hundreds of kills some land while a file is being written; none at all would mean the kills
    // never reached a write and the test proved nothing.
    EXPECT_GT(killedMidWrite, 0);
    RecordProperty("kills", kKills);
    RecordProperty("killedMidWrite", killedMidWrite);
    std::printf("%d kills, %d of them while a save was being written\n", kKills, killedMidWrite);
}

}  // namespace
}  // namespace ww::test
