#include "engine/platform/Paths.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <stdlib.h>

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
bool isAbsolute(const char* path) {
    return path && path[0] == '/';
}

// SDL builds the preference path from XDG_DATA_HOME, else HOME, taking either as it is: an empty
// XDG_DATA_HOME put the saves in "/Wildwood" at the filesystem root. The XDG rules say an empty or
// relative XDG_DATA_HOME counts as unset, so it is dropped before SDL reads it. Returns false when HOME
// cannot serve either, and no preference path should be asked for.
bool preparePrefPathEnvironment() {
#if defined(__linux__) && !defined(__ANDROID__)
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && !isAbsolute(xdg)) {
        Log::info("Paths: XDG_DATA_HOME=\"{}\" is not an absolute path; it counts as unset", xdg);
        ::unsetenv("XDG_DATA_HOME");
    }
    return isAbsolute(std::getenv("XDG_DATA_HOME")) || isAbsolute(std::getenv("HOME"));
#else
    return true;
#endif
}

std::string prefPath() {
    if (preparePrefPathEnvironment()) {
        if (char* pref = SDL_GetPrefPath("Wildwood", "WildwoodHunt")) {
            std::string dir = pref;
            SDL_free(pref);
            return dir;
        }
        Log::warning(
            "Paths: no preference directory ({}); saving in the working directory (or pass --data-dir)",
            SDL_GetError());
    } else {
        Log::warning(
            "Paths: neither XDG_DATA_HOME nor HOME is an absolute path; saving in the working "
            "directory (or pass --data-dir)");
    }
    return ".";
}

}  // namespace

const std::string& Paths::persistentDataDir() {
    std::string& dir = dataDir();
    if (dir.empty()) {
        dir = prefPath();
        if (dir.size() > 1 && dir.back() == '/')
            dir.pop_back();
    }
    return dir;
}

void Paths::setPersistentDataDir(std::string dir) {
    if (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    if (!dir.empty())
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
