// Any bytes as the save file "a.bin" of a fresh start: the save store reads it, the profile's getters
// read a value of each kind from it as the boot does and the store saves; a second start reads that save.
// Whatever the file held, loading never faults, and the file the store writes reads back as what it wrote:
// saved again unchanged, it is the same bytes.
#include <cstdint>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Paths.h"
#include "game/core/PrefsFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// A start on the save file as it is: a fresh table, the file read, a profile field of each kind loaded
// with its default as the boot does; then a save (storing a value the store already holds marks it
// changed), whose file is returned.
std::string startAndSave() {
    PrefsFile::Unload();
    PrefsFile::SetInt("Coins", PrefsFile::GetInt("Coins", 1000));
    PrefsFile::GetFloat("MUSIC", 1.0f);
    PrefsFile::GetBool("UnlockEnvironment0", true);
    PrefsFile::GetString("LastDateAd1", "");
    ww::fuzz::require(PrefsFile::HasKey("MUSIC") && PrefsFile::HasKey("LastDateAd1"),
                      "a key read with a default is in the store");
    ww::fuzz::require(PrefsFile::Flush(), "the store saves into a writable data directory");
    const auto written = ww::FileSystem::readText(PrefsFile::FileName());
    ww::fuzz::require(written.has_value(), "the save just written can be read");
    return *written;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ww::Paths::setPersistentDataDir(ww::fuzz::dataDir());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ww::fuzz::nextInput();
    ww::fuzz::writeFile("a.bin", data, size);
    // The first save turns what was read into the game's own form (floats to seven digits, damaged
    // records dropped); the next start reads it back as the same table and writes the same bytes.
    const std::string saved = startAndSave();
    ww::fuzz::require(startAndSave() == saved, "a save reads back as the table that was written");
    return 0;
}
