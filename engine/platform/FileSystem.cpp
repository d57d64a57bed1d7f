#include "engine/platform/FileSystem.h"

#include <SDL_rwops.h>

#include <cstdio>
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

bool FileSystem::writeTextAtomic(const std::string& path, const std::string& text) {
    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    const bool flushed = std::fflush(f) == 0;
    const bool closed = std::fclose(f) == 0;
    if (!(written && flushed && closed) || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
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
