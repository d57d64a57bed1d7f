// A save the system refuses - a full disk, a data directory that cannot be written - leaves the previous
// save as it was, is said in one log line per store, and the game goes on: frames keep running, what could
// not be saved is kept in memory, and the next save once the disk takes writes again stores it.
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "game/core/PrefsFile.h"
#include "tests/support/ProfileFixture.h"

namespace ww::test {
namespace {

/// Something wrong with the disk while it exists.
class DiskCondition {
public:
    virtual ~DiskCondition() = default;
};

/// A full disk: no file may grow past a few bytes (the file-size limit), so a save's write stops part way
/// as on a full disk, with "File too large" where a full disk says "No space left on device". The kernel's
/// signal for it is ignored, as a full disk sends none.
class FullDisk : public DiskCondition {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        m_handler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit full = m_limit;
        full.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() override {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        ::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_limit{};
    sighandler_t m_handler = SIG_DFL;
};

/// A data directory without write permission. Root writes anywhere, so a test running as root also gives
/// up its override of file permissions (CAP_DAC_OVERRIDE) on this thread, the one that saves, meanwhile.
class ReadOnlyFolder : public DiskCondition {
public:
    explicit ReadOnlyFolder(std::string dir) : m_dir(std::move(dir)) {
        ::chmod(m_dir.c_str(), 0555);
        if (::syscall(SYS_capget, &m_header, m_caps) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_caps[0], m_caps[1]};
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~ReadOnlyFolder() override {
        if (m_lowered)
            ::syscall(SYS_capset, &m_header, m_caps);
        ::chmod(m_dir.c_str(), 0700);
    }

private:
    std::string m_dir;
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_caps[2]{};
    bool m_lowered = false;
};

struct FailureCase {
    const char* name;
    std::function<std::unique_ptr<DiskCondition>(const std::string& dir)> make;
    /// What the system says, in the store's reason.
    const char* reason;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedSave : public ProfileFixture, public ::testing::WithParamInterface<FailureCase> {
protected:
    std::string text(const char* name) const {
        return FileSystem::readText(world.dataDir().file(name)).value_or("(no file)");
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(world.dataDir().path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    SettingsStore& settings() { return world.engine().settings(); }
};

TEST_P(FailedSave, LeavesThePreviousSaveLogsOneLineAndTheGameGoesOn) {
    DataCentre::Coins = 1500;
    ASSERT_TRUE(DataCentre::Save());
    settings().setInt("CurrentWeapon", 2);
    world.step(1);
    const std::string profileBefore = text("a.bin"), settingsBefore = text("settings.json");
    ASSERT_NE(profileBefore.find("Coins : 1500 : System.Int32"), std::string::npos);
    ASSERT_NE(settingsBefore.find("\"CurrentWeapon\": 2"), std::string::npos);
    const std::vector<std::string> filesBefore = files();
    Log::clearCaptured();
    {
        const auto condition = GetParam().make(world.dataDir().path());
        DataCentre::Coins = 2500;
        EXPECT_FALSE(DataCentre::Save());
        EXPECT_NE(PrefsFile::LastError().find(GetParam().reason), std::string::npos)
            << PrefsFile::LastError();
        settings().setInt("CurrentWeapon", 3);
        // Three seconds of frames: the engine's end-of-frame save tries and fails more than once meanwhile.
        world.stepSeconds(3.0);
        EXPECT_NE(settings().lastError().find(GetParam().reason), std::string::npos)
            << settings().lastError();
    }
    EXPECT_EQ(text("a.bin"), profileBefore);
    EXPECT_EQ(text("settings.json"), settingsBefore);
    EXPECT_EQ(files(), filesBefore) << "a failed write leaves no temporary file";
    EXPECT_EQ(Log::count("PrefsFile:Flush() opening file for writing failed"), 1);
    EXPECT_EQ(Log::count("SettingsStore: could not write"), 1);
    EXPECT_EQ(DataCentre::Coins, 2500);
    EXPECT_EQ(settings().getInt("CurrentWeapon"), 3);

    // The disk takes writes again: the next profile save and the engine's next retry store what was kept.
    EXPECT_TRUE(DataCentre::Save());
    world.stepSeconds(10.0);
    EXPECT_NE(text("a.bin").find("Coins : 2500 : System.Int32"), std::string::npos);
    EXPECT_NE(text("settings.json").find("\"CurrentWeapon\": 3"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Disks, FailedSave,
    ::testing::Values(FailureCase{"FullDisk", [](const std::string&) { return std::make_unique<FullDisk>(); },
                                  "File too large"},
                      FailureCase{
                          "ReadOnlyFolder",
                          [](const std::string& dir) { return std::make_unique<ReadOnlyFolder>(dir); },
                          "Permission denied"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ww::test
