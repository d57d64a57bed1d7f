// A game that does nothing but save, for the kill-point test: it starts on the data directory DIR as the
// game does (the profile loaded from "a.bin", the settings from "settings.json"), then saves the profile and
// the settings again and again, each save numbered one past the one it read, and writes each number on a
// line of its own to stdout once both files hold it. The test kills it at random moments.
//
// Usage: ww_save_loop DIR    (exits 2 when a save fails; it is meant to be killed, never to end)
#include <cstdio>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/DataCentre.h"
#include "game/core/PrefsFile.h"
#include "tests/reliability/SaveStamp.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ww_save_loop DIR\n");
        return 1;
    }
    ww::Log::setConsole(false);
    const std::string dir = argv[1];
    ww::Paths::setPersistentDataDir(dir);
    DataCentre::Load();
    ww::SettingsStore settings;
    settings.open(ww::FileSystem::join(dir, "settings.json"));
    namespace stamp = ww::test::stamp;
    for (int n = DataCentre::Coins + 1;; ++n) {
        stamp::setProfile(n);
        stamp::setSettings(settings, n);
        if (!DataCentre::Save() || !settings.save()) {
            std::fprintf(stderr, "ww_save_loop: save %d failed: %s%s\n", n, PrefsFile::LastError().c_str(),
                         settings.lastError().c_str());
            return 2;
        }
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}
