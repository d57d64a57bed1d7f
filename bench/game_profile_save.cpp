// Saving the full profile (83 keys) against writing the same bytes with a plain write and rename.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "game/core/DataCentre.h"
#include "game/core/PrefsFile.h"
#include "tests/support/TestEngine.h"

namespace {

// Created at the first call and kept until the process ends, so both benchmarks write to the same
// directory.
ww::test::TempDir& dir() {
    static ww::test::TempDir d;
    return d;
}

// The directory is redirected before anything is loaded or saved, which keeps the benchmark off
// the player's own profile. The final Save() leaves the file that BM_PlainWriteAndRename reads
// back.
void prepare() {
    ww::Log::setConsole(false);
    ww::Paths::setPersistentDataDir(dir().path());
    PrefsFile::Unload();
    DataCentre::Load();
    DataCentre::Save();
}

void BM_DataCentreSave(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        // Changes the profile, so each save has new content to write.
        DataCentre::Coins += 1;
        DataCentre::Save();
    }
}
BENCHMARK(BM_DataCentreSave)->Unit(benchmark::kMicrosecond);

void BM_PlainWriteAndRename(benchmark::State& state) {
    prepare();
    const std::string bytes = ww::FileSystem::readText(PrefsFile::FileName()).value();
    // The temporary sits beside its target, so the rename stays within one file system.
    const std::string path = dir().file("plain.bin"), temp = path + ".tmp";
    for (auto _ : state) {
        std::FILE* f = std::fopen(temp.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        std::rename(temp.c_str(), path.c_str());
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_PlainWriteAndRename)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
