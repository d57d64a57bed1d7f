#include "engine/platform/FileSystem.h"

#include <SDL_rwops.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace ww {

bool FileSystem::exists(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec))
        return true;
    // Shipped assets on Android are only visible through SDL.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw)
        return false;
    SDL_RWclose(rw);
    return true;
}

std::optional<std::string> FileSystem::readText(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = SDL_RWread(rw, buffer, 1, sizeof buffer)) > 0)
        text.append(buffer, n);
    SDL_RWclose(rw);
    return text;
}

std::optional<std::string> FileSystem::readFirstLine(const std::string& path) {
    auto text = readText(path);
    if (!text)
        return std::nullopt;
    const auto end = text->find('\n');
    if (end != std::string::npos)
        text->resize(end);
    if (!text->empty() && text->back() == '\r')
        text->pop_back();
    return text;
}

namespace {

// Temporary files are "<file>.tmp-XXXXXX": the suffix is what mkstemp fills in.
constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kTempSuffix = 6;

bool isOurTemporary(const std::string& name) {
    const size_t at = name.rfind(kTempMark);
    // Builds before unique names wrote "<file>.tmp"; those are ours too.
    const bool older = name.size() > 4 && name.ends_with(".tmp");
    return older || (at != std::string::npos && at > 0 && name.size() == at + kTempMark.size() + kTempSuffix);
}

std::string systemError() {
    return std::strerror(errno);
}

// Writes all of `text` to `fd` and flushes it; the reason when that fails.
std::optional<std::string> writeAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return systemError();
        done += size_t(n);
    }
    return std::nullopt;
}

// Makes the rename in `path`'s directory durable. The new file is in place whatever this gives: a
// filesystem that cannot sync a directory (some refuse with EINVAL) still has the save, so it is not a
// failure of the write.
void syncDirectoryOf(const std::string& path) {
    const std::string dir = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

WriteResult FileSystem::writeTextAtomic(const std::string& path, const std::string& text) {
    std::string temp = path + std::string(kTempMark) + std::string(kTempSuffix, 'X');
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return {"cannot create a temporary file there: " + systemError()};
    std::optional<std::string> error = writeAll(fd, text);
    // The data reach the disk before the name points at them: after a power cut the save is the old one
    // or the new one, never a new name over an empty file.
    if (!error && ::fsync(fd) != 0)
        error = systemError();
    // Saves are read by the player's later runs only, so the file stays private to the user.
    if (::close(fd) != 0 && !error)
        error = systemError();
    if (!error && std::rename(temp.c_str(), path.c_str()) != 0)
        error = "cannot replace the file: " + systemError();
    if (error) {
        std::remove(temp.c_str());
        return {*error};
    }
    syncDirectoryOf(path);
    return {};
}

int FileSystem::removeStaleTemporaries(const std::string& dir) {
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file(ec) && isOurTemporary(entry.path().filename().string()) &&
            std::filesystem::remove(entry.path(), ec))
            ++removed;
    return removed;
}

bool FileSystem::makeDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

std::string FileSystem::join(const std::string& dir, const std::string& name) {
    if (dir.empty())
        return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace ww
