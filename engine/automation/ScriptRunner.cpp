#include "engine/automation/ScriptRunner.h"

#include <charconv>
#include <cmath>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace ww {

namespace {

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::optional<int> integer(std::string_view s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

}  // namespace

std::optional<double> ScriptRunner::number(std::string_view s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

ScriptRunner::ScriptRunner(Engine& engine, std::function<void()> runFrame)
    : m_engine(engine), m_runFrame(std::move(runFrame)) {
    addBuiltIns();
}

void ScriptRunner::addCommand(std::string name, Handler handler) {
    m_commands[std::move(name)] = std::move(handler);
}

std::pair<std::string_view, std::string_view> ScriptRunner::firstWord(std::string_view text) {
    text = trim(text);
    const auto space = text.find_first_of(" \t");
    if (space == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, space), trim(text.substr(space + 1))};
}

bool ScriptRunner::sameValue(std::string_view actual, std::string_view expected) {
    const auto a = number(actual), e = number(expected);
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
    const double end = now() + seconds - 1e-9;
    // Enough frames for the wait at a frame time of one millisecond; a longer loop means time stood still.
    const long limit = long(seconds * 1000.0) + 10;
    for (long i = 0; now() < end; ++i) {
        if (i >= limit)
            return std::string(scaled ? "game time stood still (time scale 0?)" : "the clock stood still");
        m_runFrame();
    }
    return std::nullopt;
}

void ScriptRunner::addBuiltIns() {
    addCommand("frames", [this](std::string_view args) -> Result {
        const auto n = integer(args);
        if (!n || *n < 0)
            return "frames needs a count, like: frames 60";
        frames(*n);
        return std::nullopt;
    });
    addCommand("seconds", [this](std::string_view args) -> Result {
        const auto s = number(args);
        if (!s || *s < 0)
            return "seconds needs a duration, like: seconds 2.5";
        return waitFor(*s, true);
    });
    addCommand("realseconds", [this](std::string_view args) -> Result {
        const auto s = number(args);
        if (!s || *s < 0)
            return "realseconds needs a duration, like: realseconds 6";
        return waitFor(*s, false);
    });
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
    addCommand("set-setting", [this](std::string_view args) -> Result {
        const auto [key, value] = firstWord(args);
        if (key.empty())
            return "set-setting needs a key and a value";
        SettingsStore& s = m_engine.settings();
        if (auto i = integer(value))
            s.setInt(key, *i);
        else if (auto f = number(value))
            s.setFloat(key, float(*f));
        else
            s.setString(key, value);
        return std::nullopt;
    });
}

bool ScriptRunner::run(std::string_view text, std::string& failure) {
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = trim(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line[0] == '#')
            continue;
        const auto [name, args] = firstWord(line);
        auto it = m_commands.find(name);
        Result result = it == m_commands.end() ? Result("unknown command \"" + std::string(name) + "\"")
                                               : it->second(args);
        if (result) {
            failure = fmt::format("script line {}: {}: {}", lineNumber, line, *result);
            return false;
        }
        Log::info("script line {}: {}: held", lineNumber, line);
    }
    return true;
}

bool ScriptRunner::runFile(const std::string& path, std::string& failure) {
    auto text = FileSystem::readText(path);
    if (!text) {
        failure = "cannot read the script " + path;
        return false;
    }
    return run(*text, failure);
}

}  // namespace ww
