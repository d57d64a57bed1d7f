/*
 * Reads a script in two passes. The first splits the text into lines, cuts comments, looks up the
 * first word in the command table and lets that command's checker judge the arguments; the second
 * calls the handlers in order until one returns a reason. Built-in waits advance the game through
 * the frame callback given to the constructor, while expectations read engine state, the log or
 * the disk. Parsed lines are views into the script text and pointers into the command table, so
 * both must outlive a run.
 */
#include "engine/automation/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace ww {

namespace {

// A carriage return counts as blank, so text with Windows line ends reads the same.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// A "#" opens a comment at the start of a line or after a blank, so a text such as "Level#3" stays whole.
std::string_view withoutComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    return line;
}

// The whole text must be the number: "12" and "-3" pass, while "12x", "0.5", "+3" and a value too
// large for an int give nothing.
std::optional<int> integer(std::string_view s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

// 3600 seconds at 60 frames a second gives 216000 frames.
constexpr int kMaxFrames = int(ScriptRunner::kMaxWaitSeconds * 60.0);

std::optional<int> frameCount(std::string_view args) {
    const auto n = integer(args);
    return n && *n >= 0 && *n <= kMaxFrames ? n : std::nullopt;
}

std::optional<double> duration(std::string_view args) {
    const auto s = ScriptRunner::number(args);
    return s && *s >= 0 && *s <= ScriptRunner::kMaxWaitSeconds ? s : std::nullopt;
}

ScriptRunner::Result checkFrames(std::string_view args) {
    if (frameCount(args))
        return std::nullopt;
    return fmt::format("frames needs a count from 0 to {}, like: frames 60", kMaxFrames);
}

// The lambda keeps the bare pointer, so `command` must outlive the checker, as a string literal
// does.
ScriptRunner::Checker checkDuration(const char* command) {
    return [command](std::string_view args) -> ScriptRunner::Result {
        if (duration(args))
            return std::nullopt;
        return fmt::format("{} needs a duration from 0 to {} seconds, like: {} 2.5", command,
                           ScriptRunner::kMaxWaitSeconds, command);
    };
}

ScriptRunner::Result checkSetting(std::string_view args) {
    const auto [key, value] = ScriptRunner::firstWord(args);
    if (key.empty())
        return "set-setting needs a key and a value";
    // The handler narrows a fraction to float, so 1e39, fine as a double, is refused here first.
    // Text that is no number passes, since it is stored as a string.
    const auto f = ScriptRunner::number(value);
    if (f && std::abs(*f) > std::numeric_limits<float>::max())
        return "set-setting: " + std::string(value) + " is beyond the range of a stored number";
    return std::nullopt;
}

}  // namespace

std::optional<double> ScriptRunner::number(std::string_view s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars accepts "inf" and "nan", hence the finite test. The end test turns down
    // leftovers, as in "0x10", where reading stops after the 0.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

ScriptRunner::ScriptRunner(Engine& engine, std::function<void()> runFrame)
    : m_engine(engine), m_runFrame(std::move(runFrame)) {
    addBuiltIns();
}

// A name added again replaces the earlier command, built-ins included. A command must be added
// before a script using it is read, or its lines count as unknown.
void ScriptRunner::addCommand(std::string name, Handler handler, Checker check) {
    m_commands[std::move(name)] = {std::move(handler), std::move(check)};
}

std::pair<std::string_view, std::string_view> ScriptRunner::firstWord(std::string_view text) {
    text = trim(text);
    const auto space = text.find_first_of(" \t");
    if (space == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, space), trim(text.substr(space + 1))};
}

std::pair<std::string_view, std::string_view> ScriptRunner::lastWord(std::string_view text) {
    text = trim(text);
    const auto space = text.find_last_of(" \t");
    if (space == std::string_view::npos)
        return {{}, text};
    return {trim(text.substr(0, space)), text.substr(space + 1)};
}

bool ScriptRunner::sameValue(std::string_view actual, std::string_view expected) {
    const auto a = number(actual), e = number(expected);
    // The tolerance is a millionth of the expected value, but at least 1e-6, to absorb float
    // rounding: 2000 allows 0.002 either way. If only one side is a number, the texts must match
    // exactly.
    if (a && e)
        return std::abs(*a - *e) <= 1e-6 * std::max(1.0, std::abs(*e));
    return actual == expected;
}

void ScriptRunner::frames(int count) {
    for (int i = 0; i < count && !m_engine.device().quitRequested(); ++i)
        m_runFrame();
}

ScriptRunner::Result ScriptRunner::waitFor(double seconds, bool scaled) {
    Time& time = m_engine.time();
    auto now = [&] { return scaled ? time.time() : time.realtimeSinceStartup(); };
    // The small allowance keeps rounding in summed frame times from costing an extra frame, and
    // makes a wait of 0 run none.
    const double end = now() + seconds - 1e-9;
    // Enough frames for the wait at a frame time of one millisecond; a longer loop means time stood still.
    const long limit = long(seconds * 1000.0) + 10;
    for (long i = 0; now() < end && !m_engine.device().quitRequested(); ++i) {
        // A wait of 2.5 seconds gives up after 2510 frames instead of looping forever.
        if (i >= limit)
            return std::string(scaled ? "game time stood still (time scale 0?)" : "the clock stood still");
        m_runFrame();
    }
    return std::nullopt;
}

void ScriptRunner::addBuiltIns() {
    // Lines with a checker were looked at before the script started, so their handlers read a valid value.
    addCommand(
        "frames",
        [this](std::string_view args) -> Result {
            frames(*frameCount(args));
            return std::nullopt;
        },
        checkFrames);
    addCommand(
        "seconds", [this](std::string_view args) { return waitFor(*duration(args), true); },
        checkDuration("seconds"));
    addCommand(
        "realseconds", [this](std::string_view args) { return waitFor(*duration(args), false); },
        checkDuration("realseconds"));
    addCommand("expect-scene", [this](std::string_view args) -> Result {
        const std::string& name = m_engine.scenes().activeScene().name();
        if (name == args)
            return std::nullopt;
        return "the active scene is \"" + name + "\"";
    });
    addCommand("expect-log", [](std::string_view args) -> Result {
        if (Log::contains(args))
            return std::nullopt;
        return "no log line contains \"" + std::string(args) + "\"";
    });
    addCommand("expect-file", [](std::string_view args) -> Result {
        const std::string path = FileSystem::join(Paths::persistentDataDir(), std::string(args));
        if (FileSystem::exists(path))
            return std::nullopt;
        return "no file " + path;
    });
    addCommand("expect-setting", [this](std::string_view args) -> Result {
        const auto [key, value] = firstWord(args);
        const auto actual = m_engine.settings().text(key);
        if (!actual)
            return "the setting " + std::string(key) + " is not set";
        if (sameValue(*actual, value))
            return std::nullopt;
        return "the setting " + std::string(key) + " is \"" + *actual + "\"";
    });
    addCommand(
        "set-setting",
        [this](std::string_view args) -> Result {
            const auto [key, value] = firstWord(args);
            SettingsStore& s = m_engine.settings();
            // The integer test comes first because `number` would take "12" as well: "12" is
            // stored as an int, "0.5" as a float and "true" as a string.
            if (auto i = integer(value))
                s.setInt(key, *i);
            else if (auto f = number(value))
                s.setFloat(key, float(*f));
            else
                s.setString(key, value);
            return std::nullopt;
        },
        checkSetting);
}

// On failure `lines` still holds the lines before the bad one, which must not be run. The command
// pointers survive later additions because map nodes do not move.
bool ScriptRunner::readLines(std::string_view text, std::vector<Line>& lines, std::string& failure) const {
    int lineNumber = 0;
    // `start` may equal the size, as after a final newline; that reads one empty line, and `end +
    // 1` then ends the loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = trim(withoutComment(text.substr(start, end - start)));
        start = end + 1;
        // Counted before empty lines are skipped, so reported numbers match the script as written.
        ++lineNumber;
        if (line.empty())
            continue;
        const auto [name, args] = firstWord(line);
        auto it = m_commands.find(name);
        Result problem = it == m_commands.end() ? Result("unknown command \"" + std::string(name) + "\"")
                         : it->second.check     ? it->second.check(args)
                                                : std::nullopt;
        if (problem) {
            failure = fmt::format("script line {}: {}: {} (nothing was run)", lineNumber, line, *problem);
            return false;
        }
        lines.push_back({lineNumber, line, &it->second, args});
    }
    return true;
}

bool ScriptRunner::check(std::string_view text, std::string& failure) const {
    std::vector<Line> lines;
    return readLines(text, lines, failure);
}

// Stops at the first failure and leaves the effects of earlier lines in place. A script without
// command lines succeeds.
bool ScriptRunner::run(std::string_view text, std::string& failure) {
    std::vector<Line> lines;
    if (!readLines(text, lines, failure))
        return false;
    for (const Line& line : lines) {
        // A handler's own reason wins. The waits end quietly on a quit, so the test below turns a
        // line that held into a failure, even the last one.
        Result result = line.command->run(line.args);
        // A game closed (the window, a signal) has not run the rest of the line's frames, nor the lines
        // after.
        if (!result && m_engine.device().quitRequested())
            result = "the game was closed before the script ended";
        if (result) {
            failure = fmt::format("script line {}: {}: {}", line.number, line.text, *result);
            return false;
        }
        Log::info("script line {}: {}: held", line.number, line.text);
    }
    return true;
}

bool ScriptRunner::runFile(const std::string& path, std::string& failure) {
    auto text = FileSystem::readText(path);
    if (!text) {
        failure = "cannot read the script " + path;
        return false;
    }
    // `text` owns the characters the parsed lines point into, so it has to live until `run`
    // returns.
    return run(*text, failure);
}

}  // namespace ww
