#include "engine/platform/Paths.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdlib>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

#ifndef WILDWOOD_ASSETS_DIR
#define WILDWOOD_ASSETS_DIR "assets"
#endif

namespace ww {

namespace {
std::string& dataDir() {
    static std::string dir;
    return dir;
}
std::string& assets() {
    static std::string dir;
    return dir;
}
}  // namespace

const std::string& Paths::persistentDataDir() {
    std::string& dir = dataDir();
    if (dir.empty()) {
        if (char* pref = SDL_GetPrefPath("Wildwood", "WildwoodHunt")) {
            dir = pref;
            SDL_free(pref);
        } else {
            dir = ".";
            Log::warning("Paths: no preference directory ({}); saving in the working directory",
                         SDL_GetError());
        }
        if (!dir.empty() && dir.back() == '/')
            dir.pop_back();
    }
    return dir;
}

void Paths::setPersistentDataDir(std::string dir) {
    if (!dir.empty() && dir.back() == '/')
        dir.pop_back();
    FileSystem::makeDirectories(dir);
    dataDir() = std::move(dir);
}

const std::string& Paths::assetsDir() {
    std::string& dir = assets();
    if (dir.empty()) {
        const char* env = std::getenv("WILDWOOD_ASSETS");
        dir = env && *env ? env : WILDWOOD_ASSETS_DIR;
    }
    return dir;
}

void Paths::setAssetsDir(std::string dir) {
    assets() = std::move(dir);
}

}  // namespace ww
