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

}  // namespace

void Log::write(Level level, std::string_view text) {
    State& s = state();
    if (s.consoleOn) {
        switch (level) {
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
    if (s.lines.size() >= kCaptureLimit)
        s.lines.erase(s.lines.begin(), s.lines.begin() + kCaptureLimit / 10);
    s.lines.push_back({level, std::string(text)});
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

}  // namespace ww
