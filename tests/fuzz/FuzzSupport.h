#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Log.h"

namespace ww::fuzz {

/// A data directory of this fuzz process's own (each worker of a parallel run gets one), removed when the
/// process ends. It is in memory where the system has /dev/shm, so millions of saves cost no disk.
class FuzzDataDir {
public:
    FuzzDataDir() {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        path = (base / "wildwood-fuzz-XXXXXX").string();
        if (!mkdtemp(path.data()))
            std::abort();
    }
    ~FuzzDataDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

/// The data directory, made at the first call. The game's log stays off the console from then on: a fuzzer
/// prints its own progress.
inline const std::string& dataDir() {
    static const FuzzDataDir dir;
    Log::setConsole(false);
    return dir.path;
}

/// Writes `bytes` as the file `name` in the data directory and returns its path.
inline std::string writeFile(const std::string& name, const uint8_t* bytes, size_t size) {
    const std::string path = dataDir() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), std::streamsize(size));
    return path;
}

/// A property the reader promises; a broken one ends the run as a finding, with the input kept.
inline void require(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
    std::abort();
}

/// Forgets the log lines of the last input, so a long run keeps its memory flat.
inline void nextInput() {
    Log::clearCaptured();
}

}  // namespace ww::fuzz
