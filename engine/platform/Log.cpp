/*
 * Sends each line down two paths from one shared state: to the stderr console if the switches
 * allow, and into the in-memory list regardless. Lines are shortened before either path, so both
 * hold the same text. Searches and counts look only at the captured list, which drops its oldest
 * lines when full.
 */
#include "engine/platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace ww {

namespace {

struct State {
    std::shared_ptr<spdlog::logger> console;
    std::vector<Log::Line> lines;
    bool consoleOn = true;
    bool consoleDetail = false;

    State() {
        console = spdlog::stderr_color_st("wildwood");
        console->set_pattern("[%L] %v");
    }
};

State& state() {
    static State s;
    return s;
}

constexpr size_t kCaptureLimit = 10000;

// `text` cut to the line limit at a character boundary, with the length of what was left out.
std::string bounded(std::string_view text) {
    if (text.size() <= Log::kMaxLineBytes)
        return std::string(text);
    size_t keep = Log::kMaxLineBytes;
    // A byte of the form 10xxxxxx continues a character. If a three-byte one starts at 4095,
    // text[4096] is such a byte, and keep steps back to 4095.
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80)
        --keep;  // never split a UTF-8 sequence
    return fmt::format("{} [... {} more bytes left out]", text.substr(0, keep), text.size() - keep);
}

}  // namespace

void Log::write(Level level, std::string_view whole) {
    State& s = state();
    std::string text = bounded(whole);
    if (s.consoleOn && (level != Level::Detail || s.consoleDetail)) {
        switch (level) {
            case Level::Detail:
                s.console->debug(text);
                break;
            case Level::Info:
                s.console->info(text);
                break;
            case Level::Warning:
                s.console->warn(text);
                break;
            case Level::Error:
                s.console->error(text);
                break;
        }
    }
    // At 10000 lines the oldest 1000 go in one batch, leaving 9001 after the push, so the shifting
    // is not repeated for every new line.
    if (s.lines.size() >= kCaptureLimit)
        s.lines.erase(s.lines.begin(), s.lines.begin() + kCaptureLimit / 10);
    s.lines.push_back({level, std::move(text)});
}

const std::vector<Log::Line>& Log::captured() {
    return state().lines;
}

void Log::clearCaptured() {
    state().lines.clear();
}

bool Log::contains(std::string_view text) {
    return count(text) > 0;
}

int Log::count(std::string_view text) {
    const auto& lines = state().lines;
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const Line& l) { return l.text.find(text) != std::string::npos; }));
}

void Log::setConsole(bool on) {
    state().consoleOn = on;
}

void Log::setConsoleDetail(bool on) {
    State& s = state();
    s.consoleDetail = on;
    // The logger filters by level itself and starts at info, so consoleDetail alone would not let
    // debug lines through.
    s.console->set_level(on ? spdlog::level::debug : spdlog::level::info);
}

bool Log::consoleDetail() {
    return state().consoleDetail;
}

}  // namespace ww
