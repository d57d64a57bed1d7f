#pragma once

#include <spdlog/fmt/fmt.h>

#include <string>
#include <string_view>
#include <vector>

namespace ww {

/// The game's log: information, warning and error lines to the console, and to an in-memory capture that
/// tests and the automation script read. Detail lines (what outside libraries print, say) are captured but
/// reach the console only when asked for. A line longer than `kMaxLineBytes` is cut there, with a note of
/// how many bytes were left out, so one huge value cannot flood the log.
class Log {
public:
    enum class Level { Detail, Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    template <class... Args>
    static void detail(fmt::format_string<Args...> f, Args&&... args) {
        write(Level::Detail, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void info(fmt::format_string<Args...> f, Args&&... args) {
        write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void warning(fmt::format_string<Args...> f, Args&&... args) {
        write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void error(fmt::format_string<Args...> f, Args&&... args) {
        write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
    }
    static void write(Level level, std::string_view text);

    /// Lines captured since the last clear (the newest 10,000 are kept).
    static const std::vector<Line>& captured();
    static void clearCaptured();
    /// Whether some captured line contains `text`.
    static bool contains(std::string_view text);
    /// How many captured lines contain `text`.
    static int count(std::string_view text);
    /// Whether lines also go to the console (off in tests unless asked for).
    static void setConsole(bool on);
    /// Whether detail lines go to the console too (`--verbose`; off by default).
    static void setConsoleDetail(bool on);
    /// Whether detail lines are printed (outside libraries' own logging follows it).
    static bool consoleDetail();

    /// The longest line written, in bytes; the rest is replaced by a note of its length.
    static constexpr size_t kMaxLineBytes = 4096;
};

}  // namespace ww
